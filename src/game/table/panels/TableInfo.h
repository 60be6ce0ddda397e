#pragma once

#include "game/table/panels/JackpotCounter.h"
#include "ui/grid/Grid.h"

namespace tolvy {

class ButtonBase;
class GameTable;

/// The strip along the top of the table: leaving, the table's number and bet, three buttons and the jackpot.
class TableInfo : public Node {
public:
    /// It adds itself to the table.
    static TableInfo* create(GameTable* table) { return make<TableInfo>(table); }
    explicit TableInfo(GameTable* table);
    ~TableInfo() override;

    void updateTableInfo();
    void updateStatus();
    /// `changed` says that the player has just asked to leave after the game, or taken that back.
    void updateTableSync(bool changed);
    void updateJackpot();
    void updateJackpotValue(int64_t amount) { counter_->show(amount); }
    void shareScreenshot();

    /// The amount last shown, at whichever table.
    static inline int64_t jackpot = 0;

private:
    static constexpr int kModes = 2;

    void initBackButtons();
    void initPanel();
    void initRightSide();
    void layOutPanel();
    void changeBet();
    void findTable();

    GameTable* table_;
    Retained<Node> back_;
    Retained<Node> leavePending_;
    Retained<Node> panel_;
    Retained<ButtonBase> panelButton_;
    Retained<Grid> facts_;
    Retained<Label> number_;
    Retained<Label> bet_;
    std::array<Retained<Node>, kModes> modeIcons_;
    std::array<Retained<Node>, kModes> modeMarks_;
    Retained<Grid> buttons_;
    Retained<Node> search_;
    Retained<JackpotCounter> counter_;
};

} // namespace tolvy
