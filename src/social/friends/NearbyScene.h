#pragma once

#include "social/friends/FriendsBaseScene.h"
#include "ui/lists/DropdownBase.h"

namespace tolvy {

/// Finds the players around the device whose gold lies in a chosen range.
class NearbyScene : public FriendsBaseScene {
public:
    NearbyScene();

    void performSearch();

protected:
    void initSubContent(Node* body) override;
    void onInit() override;

private:
    struct Position {
        float longitude = 0;
        float latitude = 0;
    };

    void offerLocationSettings();
    void awaitFirstPosition();
    Callback goingBack();

    /// It lasts for the whole run, so that a later visit can search at once.
    static std::optional<Position> position_;

    Retained<DropdownBase> from_;
    Retained<DropdownBase> to_;
};

} // namespace tolvy
