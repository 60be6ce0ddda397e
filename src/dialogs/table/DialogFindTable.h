#pragma once

#include "dialogs/table/DialogWaitingList.h"
#include "network/data/table/LobbyRecords.h"
#include "ui/grid/GridView.h"

namespace tolvy {

/// Lists the room's tables that wait for players, for someone who wants to move to another.
class DialogFindTable : public DialogWaitingList {
public:
    /// The first of `tableIds` is the player's own table, which is not listed.
    DialogFindTable(std::vector<int32_t> tableIds, std::function<void(RoomTableData*)> onJoin);

    static std::vector<Node*> getSeats(int seatCount, int playerCount);

protected:
    void onOpened() override;
    void initList(Node* frame) override;

private:
    /// False when there is no row.
    bool updateGrid(RoomTableListData* list);
    Node* createRow(RoomTableData* table);

    std::vector<int32_t> tableIds_;
    std::function<void(RoomTableData*)> onJoin_;
    Retained<GridTable> tables_;
};

} // namespace tolvy
