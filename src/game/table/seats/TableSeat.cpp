/*
 * Keeps one seat's name, gold, avatar and marks in step with its player record. A subclass has to
 * supply the cards and the states and call initInfo(); after that setData() seats or removes a
 * player, clears what the last game left and has the seat laid out again. Turns run through
 * getTurn(), pass() and loseTurn(), which drive the timer, while resetTurn() and reset() undo a
 * round and a game. showResult() returns one action that turns up a losing hand and shows the
 * outcome.
 */
#include "game/table/seats/TableSeat.h"

#include "core/util/Convention.h"
#include "core/util/Log.h"
#include "core/util/Saturating.h"
#include "dialogs/Dialogs.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "platform/engine/nodes/ShapeNode.h"
#include "ui/widgets/Labels.h"

#include <numbers>

namespace tolvy {
namespace {

constexpr float kNameFontSize = 40;
constexpr float kNameWidth = 300;
constexpr Color kNameColor{207, 207, 207};
constexpr float kGoldFontSize = 34;
constexpr Color kGoldColor{207, 209, 49};
constexpr float kGoldIconScale = 0.45f;
constexpr float kGoldIconGap = 12;
constexpr Vec2 kOwnerMarkOffset{20, 5};
constexpr Margins kScreenMargins{10, 10, 10, 10};
constexpr Color kPlateColor{22, 10, 38, 215};

/// A dark pill behind a line of text, which would be hard to read on the table's rim.
void drawPlate(ShapeNode* plates, const Rect& line)
{
    constexpr int kSteps = 12;
    const float radius = line.size.height / 2;
    const Vec2 left = line.origin + Vec2(radius / 3, radius);
    const Vec2 right = line.origin + Vec2(line.size.width - radius / 3, radius);
    std::vector<Vec2> outline;
    // The right end runs from top to bottom. The negative reach turns the half circle round, so
    // the left end runs from bottom to top and the 26 points follow one another around the
    // outline.
    for (const auto& [centre, reach] : {std::pair(right, radius), {left, -radius}}) {
        for (int step = 0; step <= kSteps; ++step) {
            const float angle = std::numbers::pi_v<float> * step / kSteps;
            outline.push_back(centre + Vec2(std::sin(angle), std::cos(angle)) * reach);
        }
    }
    plates->fillPolygon(outline, kPlateColor);
}

} // namespace

TableSeat::TableSeat(GameTable* table, SeatFormat* format) : table_(table), format_(format)
{
    scheduleUpdate();
}

void TableSeat::initInfo(float avatarSize)
{
    avatar_ = named("avatar", AvatarFrame::small(avatarSize));
    // The player is looked up at the click, since the avatar stays while players come and go.
    TUI::onClick(avatar_, [this](Node*) {
        if (player_)
            Dialogs::playerInfo(player_->playerId);
    });
    ownerMark_ = addHidden(avatar_, named("ownerMark", TSprite::sprite(Picture::OwnerMark)));
    ownerMark_->setZOrder(1);
    TUI::alignBottomRight(ownerMark_, kOwnerMarkOffset);

    name_ = named("playerName", Labels::systemText("", kNameFontSize));
    name_->setTextColor(kNameColor);
    gold_ = named(isMine() ? "gold" : "playerGold", Labels::systemText("", kGoldFontSize));
    gold_->setTextColor(kGoldColor);
    Node* goldIcon = TSprite::sprite(Picture::GoldIcon);
    goldIcon->setScale(kGoldIconScale);

    info_ = Grid::create(nullptr, GridFormat::create()->setColumns({TUI::width(avatar_)}));
    info_->addCells({name_, avatar_});
    info_->add({goldIcon, Grid::space(kGoldIconGap), gold_});
    info_->updateLayout();
    info_->getNode()->addChild(plates_ = ShapeNode::create(), -1);
    addChild(info_->getNode());
}

void TableSeat::settleInfo()
{
    // Has to come first: the plates are drawn from where the labels stand.
    info_->ensureVisible(kScreenMargins);
    plates_->setPosition({});
    plates_->clear();
    drawPlate(plates_, name_->getBoundingBox());
    drawPlate(plates_, gold_->getBoundingBox());
}

bool TableSeat::isInGame() const
{
    return player_ && table_->isPlaying();
}

void TableSeat::setData(TablePlayerData* player)
{
    player_ = player;
    // Named with its class, so an override in a subclass is not run here. Needs cards_ and states_
    // to be set.
    TableSeat::reset();
    ownerMark_->setVisible(player && player->state == SeatState::Owner);
    if (!player)
        return updateLayout();

    avatar_->setAvatar(player->avatar);
    avatar_->setVipLevel(player->vipLevel);
    Convention::setText(name_, player->playerName, kNameWidth, 1);
    // Also lays the seat out, so the name has to be set by now. For an empty seat setGold() would
    // return early, which is why that case calls updateLayout() itself.
    setGold(player->golds);
    // The timer makes its ring only for an occupied seat, so player_ has to be set before.
    timer_->initContent();
    if (isObserver())
        states_->showObserve();
}

void TableSeat::setGold(int64_t gold)
{
    // The sum is written into the player's record as well as the label, and addGold() builds on
    // it.
    if (!player_)
        return;
    player_->golds = gold;
    gold_->setText(Formats::number(gold));
    updateLayout();
}

void TableSeat::addGold(int64_t delta)
{
    if (player_)
        setGold(saturatingAdd(player_->golds, delta));
}

void TableSeat::setAsOwner()
{
    setStatus(SeatState::Owner);
    ownerMark_->setVisible(true);
}

void TableSeat::retireAsOwner()
{
    // Only an owner falls back to Player; an observer stays an observer.
    if (player_ && player_->state == SeatState::Owner)
        setStatus(SeatState::Player);
    ownerMark_->setVisible(false);
}

void TableSeat::setStatus(SeatState state)
{
    if (player_)
        player_->state = state;
}

void TableSeat::observe(bool observes)
{
    if (!player_)
        return;
    if (observes) {
        setStatus(SeatState::Observer);
        states_->showObserve();
    } else if (player_->state == SeatState::Observer) {
        // Reached only by a seat that was observing, so an owner who is dealt in stays the owner.
        setStatus(SeatState::Player);
    }
}

void TableSeat::getTurn(float timeLeft, float since)
{
    // A negative timeLeft stands for the full turn from the settings.
    timer_->start(timeLeft, since);
    unfade();
}

void TableSeat::pass()
{
    // Holds until resetTurn(), so the turn skips this seat for the rest of the round.
    passed_ = true;
    states_->showPass();
    loseTurn();
}

void TableSeat::resetTurn()
{
    passed_ = false;
    states_->hideAll();
    timer_->stop();
}

void TableSeat::reset()
{
    resetTurn();
    cards_->clear();
}

ScriptAction* TableSeat::showResult(FinishGamePlayerData* result, bool won)
{
    debug("TableSeat::showResult");
    loseTurn();
    if (!isMine()) {
        cards_->setCardValues(result->cards);
        cards_->getLayout()->setSpread(true);
    }
    SpawnAction* all = step::together({}, Key::ShowResultStep);
    if (!won && !result->cards.empty()) {
        all->add(cards_->reveal());
        all->add(cards_->spread());
    }
    // showWin() and showLose() change the marks as soon as they are called, so the call waits for
    // its step. The money change is copied, and the step does not need result any more.
    all->add(step::later([this, won, change = result->moneyChange] {
        debug(won ? "TableSeat::showResult show win" : "TableSeat::showResult show lose");
        states_->hideMoneyChange();
        const int64_t amount = table_->getData()->getDisplayCoin(change);
        return won ? states_->showWin(amount) : states_->showLose(amount);
    }));
    return all;
}

void TableSeat::update(float /*seconds*/)
{
    // Only the seat whose turn it is counts down.
    if (table_->getSeats()->isActive(this))
        timer_->update();
}

} // namespace tolvy
