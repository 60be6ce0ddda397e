/*
 * Shows a player's card, filled from a profile that is fetched once the dialog starts.
 * initContent() builds the whole card with empty labels and hides it; the answer to onInit() sets
 * profile_, and showProfile() fills the labels, lays the grids out and reveals them. Whether
 * profile_ is set, whether the card is the player's own and whether the two are friends decide
 * which buttons show. Later changes come from wallet events, for one's own card, and from answers
 * to friend requests, for another's.
 */
#include "dialogs/account/DialogPlayerInfo.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Convention.h"
#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "host/social/FacebookService.h"
#include "ids/Key.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/ProfileCommands.h"
#include "network/commands/SocialCommands.h"
#include "social/chat/ChatManager.h"
#include "social/friends/ChatScene.h"
#include "ui/layout/Placing.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

constexpr int kColumns = 5;
constexpr float kAvatarColumn = 210;
constexpr float kWideValueColumn = 380;
constexpr float kValueColumn = 270;
constexpr float kGap = 10;
constexpr Margins kInfoPadding = allRound(5);
/// The avatar spans the rows of the name, the coins and the gold.
constexpr int kAvatarRows = 3;
constexpr float kInfoTop = 155;
constexpr float kAvatarSize = 175;
constexpr float kAvatarMargin = 15;
constexpr float kCaptionFontSize = 50;
constexpr Color kCaptionColor{194, 219, 243};
constexpr float kValueFontSize = 45;
constexpr float kStatusWidth = 1150;
constexpr float kStatusHeight = 290;
constexpr float kStatusMargins = 100;
constexpr Margins kOwnCaptionInsets = allRound(15);
constexpr float kQuoteHeight = 130;
constexpr int kQuoteLines = 2;
constexpr float kButtonGap = 20;
constexpr float kButtonRise = 70;

std::vector<Node*> bulleted(Text caption)
{
    Label* label = Labels::text(caption, kCaptionFontSize);
    label->setColor(kCaptionColor);
    return {TSprite::sprite(Picture::InfoBullet), label};
}

} // namespace

DialogPlayerInfo::DialogPlayerInfo(int32_t playerId)
    : DialogCommon(Text::PlayerInfoTitle, R::text(Key::PlayerInfoDialog)), playerId_(playerId)
{}

// Asked afresh at each use. createStatus() already depends on it, so the answer has to stay the
// same for as long as the card lives.
bool DialogPlayerInfo::isOwn() const
{
    return Global::getInstance()->isMe(playerId_);
}

// The buttons must exist before showButtons() touches them. With no profile yet, that call hides
// all four.
void DialogPlayerInfo::initContent(Node* panel)
{
    initInfo(panel);
    initButtons(panel);
    showButtons();
}

void DialogPlayerInfo::initInfo(Node* panel)
{
    // Cells fill the rows in the order they are added, so the order below is the layout. The
    // avatar takes column 1 of three rows, leaving four columns in each: name (2) and id (2), then
    // coins (2) and wins (2), then gold (2) and losses (2). The status then spans all five. A
    // figure added or moved shifts everything after it.
    info_ = Grid::create(nullptr, GridFormat::create()
                                      ->setColumns({kAvatarColumn, 0, kWideValueColumn, 0, kValueColumn},
                                                   std::vector(kColumns, Align::Left))
                                      ->setGridPadding(kInfoPadding)
                                      ->setCellSpacing({kGap, 0}));
    avatar_ = named("cardAvatar", AvatarFrame::defaultAvatar(kAvatarSize));
    info_->add(avatar_.get(), info_->getCellFormat()->setRowSpan(kAvatarRows));
    name_ = addFigure(Text::NameLabel, "cardName");
    // The id has its bullet, caption and value in one cell across two columns, where addFigure()
    // would use a cell for the caption and another for the value.
    std::vector<Node*> idCell = bulleted(Text::IdLabel);
    idCell.push_back(id_ = Labels::text("", kValueFontSize));
    info_->add(idCell, info_->getCellFormat()->setColSpan(2)->setSpacing(kGap));
    coins_ = addFigure(Text::CoinsLabel, "cardCoins");
    wins_ = addFigure(Text::WinsLabel, "cardWins");
    gold_ = addFigure(Text::GoldLabel, "cardGold");
    losses_ = addFigure(Text::LossesLabel, "cardLosses");
    info_->add(createStatus(TUI::width(panel) - kStatusMargins),
               info_->getCellFormat()->setColSpan(kColumns)->setHAlign(Align::Center)->setHeight(kStatusHeight));
    panel->addChild(info_->getNode());
    // Hidden until showProfile() has filled it, so that empty labels aren't seen.
    info_->getNode()->setVisible(false);
}

// Adds two cells, the bulleted caption and an empty value, and returns the value for showProfile()
// to fill.
Label* DialogPlayerInfo::addFigure(Text caption, const char* name)
{
    Label* value = named(name, Labels::text("", kValueFontSize));
    info_->add(bulleted(caption), info_->getCellFormat()->setSpacing(kGap)->setPadding({0, 0, kGap, 0}));
    info_->add(value);
    return value;
}

// Creates either ownCaption_ or caption_ and leaves the other null. showProfile() tells the two
// kinds of card apart by that, so exactly one must be set here.
Node* DialogPlayerInfo::createStatus(float width)
{
    status_ = Grid::create(nullptr, GridFormat::create()->setColumns({kStatusWidth}));
    if (isOwn()) {
        ownCaption_ = MyStatus::create(width, kOwnCaptionInsets);
        // Captures nothing of the card, so it doesn't depend on the card still being there. The
        // chat manager gets the new text at once, without waiting for the server.
        ownCaption_->onEndEdit([](const std::string& text) {
            ChatManager::getInstance()->caption = text;
            PlayerCaptionCommand::send(text);
        });
        status_->add(ownCaption_.get());
    } else {
        caption_ = RichText::createAlignText("", Align::Center, kStatusWidth);
        caption_->getFormat()->fontSize = kValueFontSize;
        caption_->getFormat()->maxLines = kQuoteLines;
        status_->add(TSprite::sprite(Picture::QuoteOpen));
        status_->add(caption_->getNode(), status_->getCellFormat()->setHeight(kQuoteHeight));
        status_->add(TSprite::sprite(Picture::QuoteClose));
    }
    return named("cardCaption", status_->getNode());
}

void DialogPlayerInfo::initButtons(Node* panel)
{
    chatButton_ = named("sendMessage", Buttons::cyan(Text::SendMessage, [this] { openChat(); }))->getNode();
    addButton_ = named("addFriend", Buttons::yellow(Text::AddFriend, [this] { setFriend(true); }))->getNode();
    removeButton_ = named("removeFriend", Buttons::red(Text::RemoveFriend, [this] { setFriend(false); }))->getNode();
    closeButton_ = named("closeCard", Buttons::cyan(Text::Close, [this] { close(); }))->getNode();
    buttons_ = Grid::create();
    buttons_->add({chatButton_, addButton_, removeButton_, closeButton_},
                  buttons_->getCellFormat()->setSpacing(kButtonGap));
    panel->addChild(buttons_->getNode());
}

// Before the answer no button shows. One's own card then has only Close; a stranger's has chat and
// add, a friend's chat and remove. isOther is false while profile_ is null, which keeps the
// isFriend reads from touching a null profile.
void DialogPlayerInfo::showButtons()
{
    const bool isOther = profile_ && !isOwn();
    chatButton_->setVisible(isOther);
    addButton_->setVisible(isOther && !profile_->isFriend);
    removeButton_->setVisible(isOther && profile_->isFriend);
    closeButton_->setVisible(profile_ && isOwn());
    // The layout comes after the visibility and the alignment after both, since the row is centred
    // by the size it ends up with.
    buttons_->updateLayout();
    TUI::alignBottomCenter(buttons_->getNode(), {0, -kButtonRise});
}

void DialogPlayerInfo::onInit()
{
    // Locked before sending, and unlocked by the first answer.
    Loadings::lockDialog(this);
    GetProfileOverviewCommand::send(playerId_, whileOpen([this](PlayerProfileData* profile) {
                                        // Only the first answer counts. A further one would unlock
                                        // a second time and replace the profile, along with any
                                        // friendship changed on the card since.
                                        if (profile_)
                                            return;
                                        Loadings::unlockDialog(this);
                                        profile_ = profile;
                                        showProfile();
                                    }));
}

void DialogPlayerInfo::showProfile()
{
    showAvatar();
    Convention::setText(name_, profile_->playerName, kWideValueColumn, 1);
    id_->setText(std::to_string(profile_->playerId));
    // The player's own money is the wallet's, which follows the server's every change.
    const PlayerInfo* own = Global::getInstance()->getPlayerInfo();
    coins_->setText(Formats::number(isOwn() ? own->getCoin() : profile_->coins));
    gold_->setText(Formats::number(isOwn() ? own->getGold() : profile_->golds));
    // The record names its two counts only by position: the first is shown as wins, the second as
    // losses.
    wins_->setText(Formats::number(profile_->firstCount));
    losses_->setText(Formats::number(profile_->secondCount));
    showButtons();

    if (ownCaption_)
        ownCaption_->setText(profile_->caption);
    else
        // The quote marks are the caption's art.
        caption_->setText(RichText::encode(profile_->caption));
    // From the inside out: the status grid sits in a cell of the info grid, which needs its final
    // size before it can be laid out, and the alignment needs the size of the whole.
    status_->updateLayout();
    info_->updateLayout();
    TUI::alignTopCenter(info_->getNode(), {0, kInfoTop});
    info_->getNode()->setVisible(true);
}

void DialogPlayerInfo::showAvatar()
{
    avatar_->setAvatar(profile_->avatar);
    avatar_->setVipLevel(profile_->vipLevel);
    avatar_->setOffset(kAvatarMargin);
    // Only a Picture avatar has a Facebook id to open, and the setting can turn the link off. The
    // id is copied into the handler, which then needs nothing from the profile.
    if (profile_->avatar->kind == AvatarKind::Picture && AppSettings::getInstance()->getBool(Setting::ProfileLinkOn)) {
        Buttons::simple(avatar_, avatar_->getPicture(),
                        [id = profile_->avatar->picture] { FacebookService::getInstance()->viewProfile(id); });
    }
}

// Wallet events concern the signed-in player, so another player's card ignores them. One that
// arrives before the profile can be skipped too, as showProfile() reads the wallet itself.
void DialogPlayerInfo::showOwnMoney(Label* label, int64_t amount)
{
    if (!profile_ || !isOwn())
        return;
    label->setText(Formats::number(amount));
    info_->updateLayout();
}

void DialogPlayerInfo::setFriend(bool isFriend)
{
    // The part that touches the card is guarded by whileOpen(); the callback to the list is not.
    // The buttons change when the answer comes, not when one is pressed.
    const std::function<void()> shown = whileOpen([this, isFriend] {
        profile_->isFriend = isFriend;
        showButtons();
    });
    // What the server did holds though the card has closed: a list that hears through it follows. The answer's value
    // need not be the player's id, so it is the player asked about.
    const auto answered = [shown, changed = friendshipChanged_, isFriend, player = profile_->playerId](int32_t) {
        shown();
        callIfSet(changed, player, isFriend);
    };
    if (isFriend)
        RequestFriendCommand::send(profile_->playerId, answered);
    else
        RemoveFriendCommand::send(profile_->playerId, answered);
}

void DialogPlayerInfo::openChat()
{
    close();
    // Written directly: whoever was current before may not have been shown yet, and is not read.
    ChatManager::getInstance()->currentPartner = playerId_;
    // An open chat scene is reused, and the two lists of players give way to it. On any other
    // scene the chat opens as a dialog, so the player stays where they were. The cast holds only
    // because it is made for SceneId::Chat.
    switch (SceneManager::getInstance()->getActiveSceneId()) {
    case SceneId::Chat:
        static_cast<ChatScene*>(SceneManager::getInstance()->getActiveScene())->showConversation(playerId_);
        break;
    case SceneId::Friends:
    case SceneId::Nearby: SceneManager::getInstance()->switchScene(SceneId::Chat); break;
    default: Dialogs::chat(playerId_);
    }
}

} // namespace tolvy
