#pragma once

#include "network/data/social/FriendRecords.h"
#include "platform/engine/nodes/Label.h"
#include "ui/Words.h"
#include "ui/grid/GridView.h"

namespace tolvy {

/// Players in two columns, or a line that says why there are none. A tap opens the player's card.
class FriendList : public GridView {
public:
    static FriendList* create() { return make<FriendList>(); }
    FriendList();

    using GridView::update;
    /// Shows the list, with these players.
    void update(RecordList<FriendData> players, const Words& emptyText);
    void refresh();

    /// The entries follow the width of their columns.
    void setContentSize(Size size) override;

private:
    void fitEntry(Node* entry) const;
    void openCard(FriendData* player);
    void setListed(FriendData* player, bool isListed);

    RecordList<FriendData> players_;
    Retained<Label> emptyLabel_;
};

} // namespace tolvy
