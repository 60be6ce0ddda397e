#pragma once

#include "social/friends/FriendList.h"
#include "ui/chrome/SubScene.h"
#include "ui/components/TextboxBase.h"

namespace tolvy {

/// What the friends, chat and nearby scenes share: a list of players, the caption in the footer, and telling the server
/// when the player enters or leaves the three of them.
class FriendsBaseScene : public SubScene {
public:
    void onEnter() override;
    void onExit() override;

protected:
    FriendsBaseScene(SceneId id, Words title, bool homeButton);

    void initFooter(Node* content) override;
    void initSubContent(Node* body) override;

    /// Puts the controls in a bar along the top of the body, and the list below it. Without a gap they are spread out.
    void addBar(const std::vector<Node*>& controls, std::optional<float> gap = {});
    static TextboxBase* createSearchBox(Text placeholder);
    static Node* createSearchButton(float fontSize, Callback search);
    /// Covers the body with a busy overlay, and returns the reply callback that lifts it and fills the list.
    std::function<void(FriendListData*)> awaitPlayers(Text whenEmpty);

    Retained<FriendList> list_;

private:
    void trySwitchSession();

    /// The height of the bar over the list, for a scene that has one.
    float barHeight_ = 0;
};

} // namespace tolvy
