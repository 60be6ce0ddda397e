#pragma once

#include "host/social/FacebookFriendData.h"
#include "ui/grid/GridView.h"

namespace tolvy {

using FriendsToInvite = std::vector<Retained<FacebookFriendData>>;

/// A scrolling list of Facebook friends, each ticked and unticked by a tap.
class FBFriendGrid : public GridView {
public:
    static FBFriendGrid* create() { return make<FBFriendGrid>(); }
    FBFriendGrid();

    /// The caller lays the grid out.
    void addFriend(FacebookFriendData* person);
    void addFriends(const FriendsToInvite& friends);
    const FriendsToInvite& getFriends() const { return friends_; }
    FriendsToInvite getSelectedFriends() const;
    void removeSelectedFriends();
    void clear();
    int size() const { return static_cast<int>(friends_.size()); }

    /// Hears of every bounce at the bottom edge.
    void onScrollBottom(Callback reached) { scrolledToBottom_ = std::move(reached); }
    void updateLayout() override;

private:
    void whenScrolled(ScrollEvent event);

    FriendsToInvite friends_;
    Callback scrolledToBottom_;
    bool isLayingOut_ = false;
    bool hasBounced_ = false;
};

} // namespace tolvy
