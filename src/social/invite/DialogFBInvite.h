#pragma once

#include "host/social/FacebookService.h"
#include "social/invite/FBFriendGrid.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

struct FacebookInviteData;

/// Lists, page by page, the Facebook friends who have not been invited yet, invites the ticked ones and collects the
/// bonus. Friends are known by name, because Facebook gives those who do not play a new id in every list.
class DialogFBInvite : public DialogCommon {
public:
    /// Opens it.
    static DialogFBInvite* create();
    DialogFBInvite();

protected:
    void initContent(Node* panel) override;
    void onInit() override;
    void onOpened() override;
    /// Whether a friend of a new page is left out without asking the server.
    virtual bool skips(const FacebookFriendData* person) const;

    Retained<FBFriendGrid> grid_;

private:
    void getFriends();
    void getMoreFriends();
    void whenPageArrived(const FacebookFriends& page, const std::string& cursor);
    void whenPageFailed();
    void listUninvited(const FriendsToInvite& friends, const std::vector<bool>& invitable);
    void whenScrolledToBottom();
    void inviteFriends();
    void showBonus(const FacebookInviteData* bonus);
    void dropInvitedFriends();

    Retained<Label> emptyLabel_;
    int pageSize_;
    int pagesWanted_ = 1;
    int failures_ = 0;
    bool isLoading_ = false;
    /// Of the next page; empty when there is none.
    std::string cursor_;
};

/// The same dialog for a network whose pages overlap: it lists nobody twice.
class DialogFBFriends : public DialogFBInvite {
public:
    void onExit() override;

protected:
    void onInit() override;
    bool skips(const FacebookFriendData* person) const override;
};

} // namespace tolvy
