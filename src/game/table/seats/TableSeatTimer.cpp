#include "game/table/seats/TableSeatTimer.h"

#include "core/util/GameTime.h"
#include "core/util/Log.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "host/Native.h"
#include "ui/layout/TSprite.h"

namespace tolvy {
namespace {

constexpr float kFullPercent = 100;
constexpr int kFullChannel = 255;
/// The heat runs over the rise of red and then the fall of green.
constexpr int kHeatRange = 2 * kFullChannel;
constexpr int kSides = 4;
constexpr float kDegreesPerSide = 90;

} // namespace

void TableSeatTimer::start(float duration, float startedAt)
{
    const float now = GameTime::getTime();
    const float begin = startedAt > 0 ? startedAt : now;
    // The server gives an idle player a shorter turn, as it had the player when it gave the turn.
    const bool isIdle = seat_->isMine() && seat_->getTable()->getData()->wasIdleAt(begin);
    const auto turn = static_cast<float>(
        AppSettings::getInstance()->getInt(isIdle ? Setting::IdleTurnSeconds : Setting::TurnSeconds));
    end_ = begin + (duration < 0 ? turn : duration);
    // The ring starts full, however much of the turn the animations have taken.
    base_ = turn - (now - begin);
    running_ = true;
    vibrated_ = false;
    TUI::show(progress_);
    whenUpdate(kFullPercent);
}

void TableSeatTimer::stop()
{
    running_ = false;
    TUI::hide(progress_);
}

void TableSeatTimer::update()
{
    if (!running_)
        return;
    const float left = end_ - GameTime::getTime();
    if (left < 0)
        return stop();
    whenUpdate(left < base_ ? left * kFullPercent / base_ : kFullPercent);

    const bool isNearlyOver = seat_->isMine() && left < step::seconds(Setting::TurnWarningSeconds);
    if (isNearlyOver && !vibrated_ && AppSettings::getInstance()->getBool(Setting::VibrationOn)) {
        debug("TableSeatTimer::update");
        vibrated_ = true;
        Native::getInstance()->vibrate();
    }
}

void TableSeatTimer::createRing(Picture picture)
{
    TUI::remove(progress_);
    progress_ = addHidden(seat_->getAvatar(), named("turnRing", RadialProgress::create(TSprite::sprite(picture))));
    progress_->setReversed(true);
    TUI::scaleToWidth(progress_, TUI::width(seat_->getAvatar()));
    TUI::center(progress_);
}

void TableSeatTimer::whenUpdate(float percent)
{
    if (progress_)
        progress_->setPercentage(percent);
}

void AvatarTimer::initContent()
{
    if (seat_->isOccupied())
        createRing(seat_->isMine() ? Picture::OwnTimerRing : Picture::OtherTimerRing);
}

void AvatarTimer::whenUpdate(float percent)
{
    TableSeatTimer::whenUpdate(percent);
    // Red rises to its full over the first half of the turn, and green falls over the second.
    const int heat = static_cast<int>((kFullPercent - percent) * kHeatRange / kFullPercent);
    if (progress_)
        progress_->getSprite()->setColor({static_cast<uint8_t>(std::min(heat, kFullChannel)),
                                          static_cast<uint8_t>(std::min(kHeatRange - heat, kFullChannel)), 0});
}

void AvatarFrameTimer::initContent()
{
    createRing(Picture::TimerBorder);
    spark_ = addTo(progress_, TSprite::sprite(Picture::TimerSpark));
    whenUpdate(kFullPercent);
}

void AvatarFrameTimer::whenUpdate(float percent)
{
    updateBorder(percent / kFullPercent);
    updateSpark(percent / kFullPercent);
}

void AvatarFrameTimer::updateSpark(float left)
{
    if (!spark_)
        return;
    // Clockwise from the middle of the top edge, which lies half a side past the first corner.
    const Size size = progress_->getContentSize();
    const Vec2 corners[] = {{0, size.height}, {size.width, size.height}, {size.width, 0}, {0, 0}};
    const float sides = std::clamp(1 - left, 0.f, 1.f) * kSides + 0.5f;
    const int side = static_cast<int>(sides);
    const Vec2 from = corners[side % kSides];
    spark_->setPosition(from + (corners[(side + 1) % kSides] - from) * (sides - side));
    spark_->setRotation(kDegreesPerSide * static_cast<float>(side - 1));
}

} // namespace tolvy
