// How the coin game's screen is put together.

#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "minigames/Pieces.h"
#include "minigames/flipcoin/FlipCoinScene.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/layout/Scaler.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

using namespace pieces;
using enum Align;

constexpr float kBackInset = 10;
constexpr float kCabinetMargin = 20;
constexpr Size kCabinetInside{1424, 785};
constexpr Size kStageSize{978, 785};
constexpr Size kClaimSize{234, 216};

constexpr float kAvatarSize = 169;
constexpr float kAvatarTop = 15;
constexpr float kNameRise = 10;
constexpr float kNameFontSize = 40;
constexpr float kNameMargins = 16;

/// A one-column list, and how far below its parent's top it starts.
struct ListShape {
    Size size;
    float top;
    float rowHeight;
};
// Each shape reads as size, top and row height. The history's 425 holds five rows of 85 and the
// stakes' 450 five of 90, while the ladder's 320 has room for its three rows of 102, which take
// 306.
constexpr ListShape kHistory{{209, 425}, 70, 85};
constexpr ListShape kStakes{{229, 450}, 90, 90};
constexpr ListShape kLadder{{92, 320}, 200, 102};
constexpr float kLadderLeft = 30;
constexpr float kStakeDigitScale = 0.8f;

constexpr float kPrizeRise = 20;
constexpr float kTitleRise = 80;
constexpr float kRulesFontSize = 32;
constexpr float kRulesTop = 155;
constexpr float kRulesMargins = 50;
constexpr Size kChoiceRow{743, 117};
constexpr float kChoiceRise = 30;
/// High enough for the lowest landing to clear the buttons.
constexpr float kCoinRise = 200;
// The landings shift the coin by -58 to 150 across, so a toss from within 150 of the table's
// middle comes to rest between 208 left and 300 right of it.
constexpr float kFarthestToss = 150;
constexpr float kLightRise = 20;
constexpr float kLightSeconds = 0.25f;

// The hooks read the scene's members when they run, not when the list is built, so a caller
// changes those members first and refreshes the list afterwards.
GridViewBase* addList(Node* parent, const ListShape& shape, std::function<int()> count, GridViewBase::CellHook fill)
{
    TTableView* table = TTableView::create();
    table->setContentSize(shape.size);
    put(parent, table, TopCenter, {0, shape.top});
    GridViewBase* list = GridViewBase::create(table);
    list->setRowHeight(shape.rowHeight);
    list->onCountCells(std::move(count));
    list->onCreateCell(std::move(fill));
    return list;
}

ButtonBase* addButton(Node* parent, const std::string& name, Picture picture, Align point, Callback onClick)
{
    ButtonBase* button = named(name, Buttons::simple(picture, std::move(onClick)));
    put(parent, button->getNode(), point);
    return button;
}

} // namespace

void FlipCoinScene::initBackground(Node*)
{
    setBackground(Picture::FlipBackdrop);
}

void FlipCoinScene::initContent(Node* content)
{
    Node* back = named("back", Buttons::simple(Picture::FlipBackButton, [this] { onBack(); }))->getNode();
    put(content, back, TopLeft, {kBackInset, kBackInset});

    const Size barSize(TUI::width(content), StandingBar::kHeight);
    Node* bar = put(content, box(barSize), BottomCenter);
    // The width is read from the content on each run, while the height stays at
    // StandingBar::kHeight; the cabinet below counts on that fixed height.
    TUI::keepPlaced(bar, [bar, content] {
        TUI::width(bar, TUI::width(content));
        TUI::alignBottomCenter(bar);
    });
    Sprite* barPicture = put(bar, Picture::FlipBottomBar);
    TUI::keepPlaced(barPicture, [barPicture] { TUI::scaleFit(barPicture, false, false); });
    initBottomInfo(bar);

    Sprite* cabinet = put(content, Picture::FlipCabinet);
    // The button ends 10 past its own width and the cabinet starts 20 past it, which leaves 10
    // between them. The same room is kept on the right, where no button stands, so that the
    // cabinet stays centred.
    const float side = TUI::width(back) + kCabinetMargin;
    TUI::keepPlaced(cabinet, [cabinet, content, side, barSize] {
        cabinet->setScale(Scaler::scale(TUI::size(cabinet), TUI::size(content),
                                        {side, kCabinetMargin, side, barSize.height + kCabinetMargin}));
        // The y of an offset runs downwards, so a negative one raises. Half the bar's height,
        // 60.5, puts the cabinet in the middle of the space above the bar.
        TUI::center(cabinet, {0, -barSize.height / 2});
    });
    initCabinet(put(cabinet, box(kCabinetInside)));

    // These calls need what initCabinet has made: updateGameState uses the three buttons and
    // updatePlayerInfo locks table_. Idle replaces the Ready that state_ starts with, so no stake
    // can be chosen and no side called before the first reply.
    updateGameState(FlipCoinGameState::Idle);
    updatePlayerInfo();
    karaokeToTheShow();
}

void FlipCoinScene::initCabinet(Node* inside)
{
    Node* stage = put(inside, box(kStageSize));
    initKaraokeLight(stage);
    initGameTable(put(stage, Picture::FlipStage));

    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    initPlayerInfo(put(inside, Picture::FlipPlayerPanel, TopLeft), player->getAvatar(), player->getName());
    initGameLog(put(inside, Picture::FlipHistoryPanel, BottomLeft));

    Node* stakes = put(inside, Picture::FlipStakesPanel, TopRight);
    initGameBet(stakes);
    Node* claim = put(inside, box(kClaimSize), BottomRight);
    TUI::alignCenterX(claim, stakes);
    initClaimButtons(claim);
}

void FlipCoinScene::initPlayerInfo(Node* panel, AvatarData* avatar, const std::string& name)
{
    put(panel, AvatarFrame::defaultAvatar(kAvatarSize, avatar), TopCenter, {0, kAvatarTop});
    put(panel, line(name, kNameFontSize, Color::White, TUI::width(panel) - kNameMargins), BottomCenter,
        {0, -kNameRise});
}

void FlipCoinScene::initGameLog(Node* panel)
{
    historyList_ = addList(
        panel, kHistory, [this] { return static_cast<int>(history_.size()); },
        [this](TableCell* cell, int index) {
            // Row 0 is the front of history_, so the newest toss stands first; true means heads.
            put(cell, history_[index] ? Picture::FlipHistoryHeads : Picture::FlipHistoryTails);
        });
}

void FlipCoinScene::initGameBet(Node* panel)
{
    // info_ is replaced by each reply, so the hooks go through the member and must not hold on to
    // the object it has now.
    stakeList_ = addList(
        panel, kStakes, [this] { return static_cast<int>(info_->betLevels.size()); },
        [this](TableCell* cell, int index) {
            cell->setName("stake" + std::to_string(index));
            put(cell, index == selected_ ? Picture::FlipStakeSelected : Picture::FlipStake);
            BitmapLabel* amount = Labels::gold(Formats::money(info_->betLevels[index].stake));
            amount->setScale(kStakeDigitScale);
            put(cell, amount);
        });
    stakeList_->onSelectCell([this](TableCell*, int index) { selectStake(index); });
}

void FlipCoinScene::initClaimButtons(Node* panel)
{
    // A press counts in Won alone. End then presents the prize, and when that clip is over the
    // scene asks for the player's standing.
    claimButton_ = addButton(panel, "claim", Picture::FlipClaimButton, MiddleCenter, [this] {
        if (state_ == FlipCoinGameState::Won)
            updateGameState(FlipCoinGameState::End);
    });
}

void FlipCoinScene::initKaraokeLight(Node* stage)
{
    leftLight_ = put(stage, Picture::FlipLightLeft, TopLeft, {0, -kLightRise});
    rightLight_ = put(stage, Picture::FlipLightRight, TopRight, {0, -kLightRise});
}

void FlipCoinScene::karaokeToTheShow()
{
    // The lights trade places every quarter of a second, so two runs bring both back to where they
    // began.
    schedule("lights", kLightSeconds, [this] {
        const Vec2 left = leftLight_->getPosition();
        leftLight_->setPosition(rightLight_->getPosition());
        rightLight_->setPosition(left);
    });
}

void FlipCoinScene::initGameTable(Node* table)
{
    table_ = table;
    prizeLabel_ = put(put(table, Picture::FlipPrizePanel, TopCenter), named("prize", Labels::gold("")));
    put(table, Picture::FlipTitle, TopCenter, {0, -kTitleRise});

    Label* rules = line(Text::FlipCoinRules, kRulesFontSize);
    Labels::shrinkToFit(rules, TUI::width(table) - kRulesMargins);
    put(table, rules, TopCenter, {0, kRulesTop});
    initLadder(table);

    Node* choices = put(table, box(kChoiceRow), BottomCenter, {0, -kChoiceRise});
    headsButton_ =
        addButton(choices, "heads", Picture::FlipHeadsButton, MiddleLeft, [this] { startFlippingCoin(true); });
    tailsButton_ =
        addButton(choices, "tails", Picture::FlipTailsButton, MiddleRight, [this] { startFlippingCoin(false); });
    initCoin(table);

    result_ = put(table, named("result", FlipCoinAnimationData::createResult()));
    result_->setVisible(false);
    // The same node plays the win or lose clip and later the prize clip, so this handler follows
    // them all; it knows the prize clip by wins_ being 0.
    result_->onCompleted([this] { result_animation_Completed(); });
    TUI::onClick(result_, [this](Node*) { skipResult(); });
}

void FlipCoinScene::initLadder(Node* table)
{
    ladder_ = addList(
        table, kLadder, [] { return kMaxCalls; },
        [this](TableCell* cell, int index) { put(cell, TSprite::sprite(ladderPicture(index + 1))); });
    // All three steps fit in the list's height, so there is nothing to scroll to.
    ladder_->setTouchEnabled(false);
    TUI::left(ladder_->getNode(), kLadderLeft);
    ladder_->update();
}

// Steps count from 1, and a wrong call ends the run, so just the latest step can be the lost one.
// After a right call and a wrong one wins_ is 2: step 1 shows as won, step 2 as lost and step 3
// still has its number.
PictureName FlipCoinScene::ladderPicture(int step) const
{
    if (step > wins_)
        return Formats::format(Picture::FlipStep, step);
    return step == wins_ && !wasLastCallRight() ? Picture::FlipStepLost : Picture::FlipStepWon;
}

void FlipCoinScene::initCoin(Node* table)
{
    heads_ = named("headsUp", put(table, Picture::FlipHeads));
    tails_ = named("tailsUp", put(table, Picture::FlipTails));
    tails_->setVisible(false);
    restCoin();

    coin_ = named("flyingCoin", put(table, FlipCoinAnimationData::createFlippingCoin()));
    // tossPoint gives the middle of the coin, so the node has to be placed by its middle too.
    coin_->setAnchor({0.5f, 0.5f});
    coin_->setVisible(false);
    coin_->onCompleted([this] { flipping_animation_Completed(); });
}

// Both sides move together, the hidden one included, so that either can be shown in the same spot
// and tossPoint may read heads_ whichever side is up.
void FlipCoinScene::restCoin()
{
    TUI::alignBottomCenter(heads_, {0, -kCoinRise});
    TUI::alignBottomCenter(tails_, {0, -kCoinRise});
}

// A coin lying 300 right of the middle is tossed from 150 right, and one within 150 from where it
// lies. The height does not carry over: it is the middle of a coin at its starting rise, so the
// drops of successive landings do not add up. Unlike the alignment offsets, this y runs upwards.
Vec2 FlipCoinScene::tossPoint() const
{
    const float middle = TUI::width(table_) / 2;
    return {std::clamp(TUI::posX(heads_), middle - kFarthestToss, middle + kFarthestToss),
            kCoinRise + TUI::height(heads_) / 2};
}

void FlipCoinScene::showPrize(int64_t prize)
{
    prizeLabel_->setString(Formats::money(prize));
    // The new text may be wider or narrower than the old one, so the label is centred again.
    TUI::alignBottomCenter(prizeLabel_, {0, -kPrizeRise});
}

void FlipCoinScene::initBottomInfo(Node* bar)
{
    // One caption means one total, which is what getReady hands to showStanding. The rank of 0
    // holds the place until the first reply.
    standing_ = put(bar, make<StandingBar>(TUI::width(bar), std::vector{Text::NetWinningsLabel},
                                           Formats::format(Text::Rank, 0), [this] { whenGoldPressed(); }));
}

} // namespace tolvy
