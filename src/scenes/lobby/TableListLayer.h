#pragma once

#include "network/data/table/LobbyRecords.h"
#include "platform/engine/widgets/ScrollView.h"

#include <map>

namespace tolvy {

/// The tables of a channel, one row each. Only the rows in sight exist as nodes, however long the list is.
class TableListLayer : public Node {
public:
    using OnTap = std::function<void(RoomTableData*)>;

    explicit TableListLayer(OnTap onTap);

    void updateList(const RecordList<RoomTableData>& tables);
    /// A table that is not listed takes the row of an empty one, or else a new row.
    void updateTable(RoomTableData* table);
    void updateTableSize(int32_t tableId, int8_t players);
    void updateTableStatus(int32_t tableId, int8_t status);

    /// Selects the table's row and glides to it; false when it has none.
    bool scrollToTable(int32_t tableId);
    void clearSelected();

    /// -1 when there is none.
    int findTableById(int32_t tableId) const;
    int findEmptyTable() const;

private:
    /// Sizes the list for the panel's width, and the rows with it; the same rows stay in sight.
    void layOutList();
    void addTitles();
    void resizeList();
    void showRowsInSight();
    void updateTableItem(int index);
    Node* createTableItem(int index);
    Node* createTableContent(const RoomTableData* table) const;

    OnTap onTap_;
    float rowHeight_;
    Retained<ScrollView> list_;
    Retained<Node> titles_;
    RecordList<RoomTableData> tables_;
    std::map<int, Retained<Node>> rows_;
};

} // namespace tolvy
