/*
 * Shows one of three captions in the middle of the table and runs the countdown to the deal. The
 * sync status picks the caption in updateStatus, and every caption goes through show(), which
 * first stops a running countdown. While counting, a one-second timer works the figure out anew
 * from a stored end time, so late ticks do not add up.
 */
#include "game/table/panels/TableTimer.h"

#include "core/util/GameTime.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

#include <cmath>

namespace tolvy {
namespace {

constexpr float kRowGap = 24;
constexpr float kSecondsFontSize = 100;
constexpr Vec2 kOffset{0, 10};
constexpr char kTickTimer[] = "updateTimer";

} // namespace

TableTimer::TableTimer(GameTable* table)
    : table_(table),
      grid_(Grid::create(this, GridFormat::create()->setCellSpacing({0, kRowGap}))),
      countdown_(named("countdown", TSprite::sprite(Picture::CountdownNotice))),
      waitingForStart_(named("waitingForStart", TSprite::sprite(Picture::WaitingForStartNotice))),
      waitingForPlayers_(named("waitingForPlayers", TSprite::sprite(Picture::WaitingForPlayersNotice)))
{
    Node* clock = TSprite::sprite(Picture::CountdownClock);
    seconds_ = addTo(clock, named("seconds", Labels::systemText("", kSecondsFontSize)));
    grid_->add({countdown_, waitingForStart_, waitingForPlayers_});
    // A row is fetched just before the add that fills it, and show() hides it through this handle.
    // Keep each fetch and its add together.
    clockRow_ = grid_->getActiveRow();
    grid_->add(clock);
    dealRow_ = grid_->getActiveRow();
    grid_->add(named("deal", Buttons::simple(Picture::DealButton, [table] { table->sendDealCards(); }))->getNode());
    setVisible(false);
}

void TableTimer::updateStatus()
{
    const TableSyncData* sync = table_->getData()->getSync();
    if (!sync)
        return;
    switch (sync->status) {
    case TableState::Waiting: waitForPlayer(); break;
    // The wait counts from when the sync arrived, not from now. Received at 100 with a wait of 15,
    // it ends at 115; handled at 102.5, 12.5 seconds remain and startTo rounds them up to 13.
    case TableState::Starting: sync->waitTime > 0 ? startTo(sync->receivedAt + sync->waitTime) : stop(); break;
    case TableState::Playing: stop(); break;
    case TableState::Finished: waitForGameStart(); break;
    }
    TableDeck::raise(this);
}

void TableTimer::startTo(float endTime)
{
    start(static_cast<int>(std::ceil(endTime - GameTime::getTime())));
}

void TableTimer::start(int seconds)
{
    // An end time already past arrives here as zero or less.
    if (seconds <= 0)
        return stop();
    endTime_ = GameTime::getTime() + seconds;
    // Must come before schedule, because show() calls stop(), which would cancel the new timer.
    show(countdown_);
    schedule(kTickTimer, 1, [this] { updateTimer(); });
    updateTimer();
}

void TableTimer::stop()
{
    unschedule(kTickTimer);
    setVisible(false);
}

void TableTimer::show(Node* caption)
{
    // A tick left from an earlier countdown would reach zero and hide the new caption.
    stop();
    clockRow_->setHidden(caption != countdown_);
    // The deal button is for the table's owner, and only during the countdown.
    dealRow_->setHidden(caption != countdown_ || !table_->getSeats()->isOwner());
    for (Node* each : {countdown_, waitingForStart_, waitingForPlayers_})
        each->setVisible(each == caption);
    // The hidden rows change the grid's size, so it is laid out before it is centred.
    grid_->updateLayout();
    TUI::center(this, kOffset);
    setVisible(true);
}

void TableTimer::updateTimer()
{
    // Ticks come a little early or late, and rounding keeps the figures in step: 4.98 and 5.02
    // both show 5, where cutting off would give 4 and 5.
    const int64_t left = std::lround(endTime_ - GameTime::getTime());
    seconds_->setText(Formats::number(left));
    TUI::center(seconds_);
    SoundMap::play(Sound::Tick);
    if (left <= 0)
        stop();
}

} // namespace tolvy
