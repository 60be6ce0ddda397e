#pragma once

#include "dialogs/table/DialogWaitingList.h"
#include "network/data/account/ProfileRecords.h"
#include "ui/grid/GridView.h"

namespace tolvy {

/// Lists the players who wait for a table. A tap invites one, once for each opening.
class DialogInvitePlayer : public DialogWaitingList {
public:
    DialogInvitePlayer();

protected:
    void onOpened() override;
    void initList(Node* frame) override;

private:
    void updateGrid(const RecordList<PlayerData>& players);

    Retained<GridView> players_;
};

} // namespace tolvy
