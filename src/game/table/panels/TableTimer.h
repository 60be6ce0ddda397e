#pragma once

#include "platform/engine/nodes/Label.h"
#include "ui/grid/Grid.h"

namespace tolvy {

class GameTable;

/// The notice in the middle of the table between games: what it is waiting for, or the countdown to the deal.
class TableTimer : public Node {
public:
    static TableTimer* create(GameTable* table) { return make<TableTimer>(table); }
    explicit TableTimer(GameTable* table);

    void updateStatus();
    /// `endTime` is a game time.
    void startTo(float endTime);
    void start(int seconds);
    void stop();
    void waitForGameStart() { show(waitingForStart_); }
    void waitForPlayer() { show(waitingForPlayers_); }

private:
    void show(Node* caption);
    void updateTimer();

    GameTable* table_;
    Retained<Grid> grid_;
    Retained<GridRow> clockRow_;
    Retained<GridRow> dealRow_;
    Retained<Node> countdown_;
    Retained<Node> waitingForStart_;
    Retained<Node> waitingForPlayers_;
    Retained<Label> seconds_;
    float endTime_ = 0;
};

} // namespace tolvy
