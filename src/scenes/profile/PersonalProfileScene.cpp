/*
 * Shows the player's own profile: avatar, name, money, results and a list of games. The scene
 * opens with its body locked, asks the server for the profile and builds the whole page when the
 * answer comes. Avatar, wins, losses and games come from that answer, while the money and the kind
 * of account come from the session's player. The grid with the figures and its two money labels
 * are kept as members, so that showMoney can change an amount later without building the page
 * again.
 */
#include "scenes/profile/PersonalProfileScene.h"

#include "core/session/Global.h"
#include "core/util/Convention.h"
#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "network/commands/ProfileCommands.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/grid/GridView.h"
#include "ui/layout/Placing.h"
#include "ui/layout/Scaler.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

constexpr float kTop = 45;
constexpr float kLeastMargin = 20;
constexpr float kColumnGap = 130;
constexpr float kGap = 30;

constexpr float kAvatarSize = 346;
constexpr float kAvatarMargin = 15;
constexpr Vec2 kChangeAvatarOffset{-3, -3};

constexpr float kNameFontSize = 50;
constexpr float kInfoFontSize = 44;
constexpr float kInfoRowHeight = 60;
constexpr float kInfoColumnGap = 40;
constexpr float kMoneyRowHeight = 100;
constexpr float kMoneyIconScale = 0.73f;
constexpr float kIconGap = 14;
constexpr float kGoldGap = 75;
constexpr float kCoinsGap = 50;
constexpr Size kTopUpSize{250, 80};
constexpr int kTopUpTab = 1;

// Two games need 2 × 245 + 40 = 530 units even before the padding, more than the 510 here, so the
// list scrolls from the second game on.
constexpr Size kGamesSize{1000, 510};
constexpr float kGameHeight = 245;
constexpr float kGameGap = 40;
constexpr float kGameFontSize = 48;
constexpr Margins kGamePadding{0, 0, 50, 0};
constexpr Size kDetailsSize{294, 93};

// Asked for anew at each use, so a callback that runs later sees the player as they are then.
PlayerInfo* player()
{
    return Global::getInstance()->getPlayerInfo();
}

Label* boldText(const Words& text, float size = kInfoFontSize)
{
    return Labels::systemText(text, size, FontStyle::Bold);
}

Node* moneyIcon(Picture picture)
{
    Sprite* icon = TSprite::sprite(picture);
    icon->setScale(kMoneyIconScale);
    return icon;
}

// The shop reads its first tab from the scene's parameters, so the tab is set before the switch.
void openTopUp()
{
    SceneState* shop = SceneState::create(SceneId::Shop);
    shop->getParams()->set(Key::StartTab, kTopUpTab);
    SceneManager::getInstance()->switchScene(shop);
}

// Lays out one game as picture, figures and button. The outer columns take the width of their
// contents and the middle one the rest.
Node* gameRow(const ProfileGameData* game)
{
    Grid* row = Grid::create(nullptr, GridFormat::create()
                                          ->setColumns({0, 1, 0}, std::vector(3, Align::Left))
                                          ->setRowHeight(kGameHeight / 3)
                                          ->setCellSpacing({kGap, 0})
                                          ->setGridPadding(kGamePadding)
                                          ->fixed(GridFixed::Width));
    // The grid's width is fixed and not taken from its contents, so it has to be set before
    // updateLayout.
    TUI::width(row->getNode(), kGamesSize.width);
    const auto addFigure = [row](Text pattern, int32_t value) {
        row->add(Labels::text(Formats::format(pattern, Formats::number(value)), kGameFontSize));
    };
    ButtonBase* details = Buttons::cyan(
        Text::GameDetails, [] { Dialogs::underConstruction("Under construction!!!"); }, kDetailsSize.width,
        kDetailsSize.height);
    // Cells fill the grid in the order they are added. Picture, games played and button make the
    // first line; picture and button reach down all three, so the games won and lost fall into the
    // middle column below. Another order would move the figures out of place.
    row->add(TSprite::sprite(Picture::ProfileGame), row->getCellFormat()->setRowSpan(3));
    addFigure(Text::GamesPlayed, game->firstValue);
    row->add(named("gameDetails", details)->getNode(), row->getCellFormat()->setRowSpan(3));
    addFigure(Text::GamesWon, game->secondValue);
    addFigure(Text::GamesLost, game->thirdValue);
    row->updateLayout();
    return row->getNode();
}

} // namespace

PersonalProfileScene::PersonalProfileScene()
    : SubScene(SceneId::Profile, Text::ProfileTitle, false, "base_assets/bg_header.png")
{}

void PersonalProfileScene::onInit()
{
    // Locks the body and not the whole screen, so the header stays usable during the wait.
    Loadings::lockNode(body_);
    // The player may leave before the answer comes, and the callback uses the scene, so it is
    // guarded.
    GetProfileCommand::send(player()->getId(), guarded(this, [this](ProfileData* profile) {
                                Loadings::unlockNode(body_);
                                showProfile(profile);
                            }));
}

void PersonalProfileScene::showProfile(ProfileData* profile)
{
    // Brings the session's player in line with the server's answer, since the avatar is read from
    // that player after a change.
    player()->changeAvatar(profile->avatar, false);

    // Two columns, with the avatar spanning both rows on the left. That leaves the right column
    // for the player's figures, with the games beneath them.
    Grid* page =
        Grid::create(nullptr, GridFormat::create()->setColumnCount(2, Align::Left)->setCellSpacing({kColumnGap, 0}));
    page->add(initAvatar(profile), page->getCellFormat()->setRowSpan(2)->setVAlign(Align::Top));
    page->add(initPlayerInfo(profile));
    page->add(initAppList(profile), page->getCellFormat()->setPadding({0, kGap, 0, 0})->setVAlign(Align::Bottom));
    page->updateLayout();

    // A wide screen is no higher than any other, so the page grows only as far as it fits.
    Node* node = page->getNode();
    body_->addChild(node);
    TUI::keepPlaced(node, [this, node] {
        // Takes the margins off the body: 20 on either side, 45 above and 20 below. A body of 1280
        // by 720 leaves 1240 by 655.
        const Size room = TUI::size(body_) - Size(2 * kLeastMargin, kTop + kLeastMargin);
        // The smallest of the three wins. In a room of 1240 by 655, a page of 1476 by 800 could
        // take 0.84 by width and 0.82 by height, so with a screen scale of 1 it is drawn at 0.82.
        node->setScale(std::min({Scaler::scale(), room.width / TUI::width(node), room.height / TUI::height(node)}));
        TUI::alignTopCenter(node, {0, kTop});
    });
}

Node* PersonalProfileScene::initAvatar(ProfileData* profile)
{
    AvatarFrame* frame =
        named("profileAvatar", AvatarFrame::defaultAvatar(kAvatarSize, profile->avatar, player()->getVipLevel()));
    frame->setOffset(kAvatarMargin);
    // A Facebook account gets no button to change its picture here.
    if (!player()->isFacebookAccount()) {
        // Guarded by the frame, which is what the callback touches. It is handed no avatar and
        // reads the player's current one, so the player must be updated before it runs.
        const Callback showChosen = guarded(frame, [frame] { frame->setAvatar(player()->getAvatar()); });
        ButtonBase* change =
            Buttons::simple(Picture::ChangeAvatarButton, [showChosen] { Dialogs::selectAvatar(showChosen); });
        place(frame, named("changeAvatar", change)->getNode(), Align::BottomRight, kChangeAvatarOffset);
    }
    Grid* column = Grid::create(nullptr, GridFormat::create()->setCellSpacing({0, kGap}));
    column->add(frame);
    // Only a normal account is offered a new password. The button is as wide as the avatar above
    // it.
    if (player()->isNormalAccount())
        column->add(named("changePassword", Buttons::cyan(Text::ChangePassword, Dialogs::changePassword, kAvatarSize))
                        ->getNode());
    column->updateLayout();
    return column->getNode();
}

// Fills info_, gold_ and coins_ for showMoney, and returns the grid's node for the page.
Node* PersonalProfileScene::initPlayerInfo(ProfileData* profile)
{
    info_ = Grid::create(nullptr, GridFormat::create()
                                      ->setColumnCount(2, Align::Left)
                                      ->setCellSpacing({kInfoColumnGap, 0})
                                      ->setRowHeight(kInfoRowHeight)
                                      ->fixed(GridFixed::Width));
    Label* name = boldText("", kNameFontSize);
    Convention::setText(name, profile->playerName, kGamesSize.width, 1);
    // Spans both columns, or a long name would widen the column of labels and push the values
    // aside.
    info_->add(name, info_->getCellFormat()->setColSpan(2));

    // The money is the wallet's, which follows the server's every change.
    gold_ = named("profileGold", boldText(Formats::number(player()->getGold())));
    coins_ = named("profileCoins", boldText(Formats::number(player()->getCoin())));
    Node* topUp =
        named("topUp", Buttons::yellow(Text::TopUpByCard, openTopUp, kTopUpSize.width, kTopUpSize.height))->getNode();
    // The cell is kept because this row, the icons and amounts and button side by side, sets the
    // width of the whole grid below.
    const GridCell* money =
        info_->add({moneyIcon(Picture::GoldIcon), Grid::space(kIconGap), gold_, Grid::space(kGoldGap),
                    moneyIcon(Picture::CoinIcon), Grid::space(kIconGap), coins_, Grid::space(kCoinsGap), topUp},
                   info_->getCellFormat()->setColSpan(2)->setHeight(kMoneyRowHeight));

    info_->addCells({boldText(Text::ProfileIdLabel), boldText(std::to_string(profile->playerId))});
    // The labels tell what the counts mean: the first is the wins, the second the losses.
    info_->addCells({boldText(Text::ProfileWinsLabel), boldText(Formats::number(profile->firstCount))});
    info_->addCells({boldText(Text::ProfileLossesLabel), boldText(Formats::number(profile->secondCount))});
    // The grid's width is fixed, so it must be given before the layout. The money row's full width
    // is known once its cell has been added.
    TUI::width(info_->getNode(), money->getFullWidth());
    info_->updateLayout();
    return info_->getNode();
}

// Returns either a picture that stands in for an empty list or the scrolling list itself. Both fit
// the same cell of the page, so the caller needn't tell them apart.
Node* PersonalProfileScene::initAppList(ProfileData* profile)
{
    if (profile->games.empty())
        return named("noGames", TSprite::sprite(Picture::ProfileNoGames));

    GridView* list = named("games", GridView::create());
    list->setContentSize(kGamesSize);
    list->setAlignment(Align::TopLeft);
    list->getGrid()
        ->getFormat()
        ->setRowHeight(kGameHeight)
        ->setCellSpacing({0, kGameGap})
        ->setGridPadding({0, kGameGap, 0, kGameGap});
    for (const ProfileGameData* game : profile->games)
        list->getGrid()->add(gameRow(game));
    // Comes after the last row, so that the layout takes in all the games.
    list->updateLayout();
    return list;
}

void PersonalProfileScene::showMoney(Label* label, int64_t amount)
{
    // The labels don't exist until the profile has arrived, and a change of money before then has
    // nothing to update. initPlayerInfo takes the amounts from the player anyway. A label that
    // exists also means that info_ does, as it is created first.
    if (!label)
        return;
    label->setText(Formats::number(amount));
    // A new amount can be wider or narrower than the old one, say 1000 after 999, so what stands
    // beside it has to move.
    info_->updateLayout();
}

} // namespace tolvy
