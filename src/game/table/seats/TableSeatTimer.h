#pragma once

#include "platform/engine/nodes/RadialProgress.h"

namespace tolvy {

class TableSeat;
enum class Picture;

/// Counts a seat's turn down, and has the phone vibrate near the end of the own.
class TableSeatTimer : public Ref {
public:
    static constexpr float kFullTurn = -1;

    explicit TableSeatTimer(TableSeat* seat) : seat_(seat) {}

    /// Whenever a player sits down.
    virtual void initContent() {}
    /// `startedAt` is a game time; 0 means now.
    void start(float duration, float startedAt);
    void stop();
    void update();
    bool isRunning() const { return running_; }

protected:
    /// Replaces the ring, which is as large as the seat's avatar.
    void createRing(Picture picture);
    virtual void whenUpdate(float percent);

    TableSeat* seat_;
    Retained<RadialProgress> progress_;

private:
    /// The seconds that a full ring stands for.
    float base_ = 30;
    float end_ = 0;
    bool running_ = false;
    bool vibrated_ = false;
};

/// A ring around the avatar that turns from green to red as it empties.
class AvatarTimer : public TableSeatTimer {
public:
    static AvatarTimer* create(TableSeat* seat) { return make<AvatarTimer>(seat); }
    using TableSeatTimer::TableSeatTimer;

    void initContent() override;

protected:
    void whenUpdate(float percent) override;
};

/// A border that burns down behind a spark.
class AvatarFrameTimer : public TableSeatTimer {
public:
    using TableSeatTimer::TableSeatTimer;

    void initContent() override;
    /// `left` is the share of the turn that remains.
    void updateBorder(float left) { TableSeatTimer::whenUpdate(left * 100); }
    void updateSpark(float left);

protected:
    void whenUpdate(float percent) override;

private:
    Retained<Node> spark_;
};

} // namespace tolvy
