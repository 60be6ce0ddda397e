#pragma once

#include "core/session/GlobalEvents.h"
#include "dialogs/account/MyStatus.h"
#include "network/data/account/ProfileRecords.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// The card of any player. Another player's offers chat and friendship; one's own lets the status line be edited.
class DialogPlayerInfo : public DialogCommon, public GlobalEvents {
public:
    /// Gets the number that the server answered with.
    using OnFriendship = std::function<void(int value, bool isFriend)>;

    explicit DialogPlayerInfo(int32_t playerId);

    void onGoldChanged(int64_t gold) override { showOwnMoney(gold_, gold); }
    void onCoinChanged(int coin) override { showOwnMoney(coins_, coin); }
    virtual void onAddOrRemoveFriend(OnFriendship changed) { friendshipChanged_ = std::move(changed); }

protected:
    void initContent(Node* panel) override;
    void onInit() override;
    void onOpened() override {}

private:
    bool isOwn() const;
    void initInfo(Node* panel);
    Label* addFigure(Text caption, const char* name);
    Node* createStatus(float width);
    void initButtons(Node* panel);
    void showButtons();
    void showProfile();
    void showAvatar();
    void showOwnMoney(Label* label, int64_t amount);
    void setFriend(bool isFriend);
    void openChat();

    int32_t playerId_;
    /// Null until the server has answered.
    Retained<PlayerProfileData> profile_;
    OnFriendship friendshipChanged_;
    Retained<Grid> info_, status_, buttons_;
    Retained<AvatarFrame> avatar_;
    Retained<Label> name_, id_, coins_, gold_, wins_, losses_;
    /// A card has one of these two.
    Retained<MyStatus> ownCaption_;
    Retained<RichText> caption_;
    Retained<Node> chatButton_, addButton_, removeButton_, closeButton_;
};

} // namespace tolvy
