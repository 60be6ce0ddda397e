#pragma once

#include "social/friends/FriendsBaseScene.h"

namespace tolvy {

/// The player's friends, and a search for more of them by name.
class FriendsScene : public FriendsBaseScene {
public:
    FriendsScene();

    /// No name lists the friends.
    void search(const std::string& name);

protected:
    void initSubContent(Node* body) override;
    void onInit() override { search({}); }
};

} // namespace tolvy
