#pragma once

#include "dialogs/table/DialogSmall.h"
#include "network/data/table/LobbyRecords.h"

namespace tolvy {

/// Shows who invites the player to which table, and offers to join, to decline or to mute invitations for a while.
class DialogInvitation : public DialogSmall {
public:
    DialogInvitation(InvitationData* invitation, std::function<void(RoomTableData*)> onJoin);

protected:
    void initContent(Node* panel) override;

private:
    Node* createOptions();
    void join();

    Retained<InvitationData> invitation_;
    std::function<void(RoomTableData*)> onJoin_;
};

} // namespace tolvy
