#pragma once

#include "platform/engine/nodes/Label.h"
#include "ui/avatars/AvatarPicture.h"
#include "ui/avatars/Player.h"

namespace tolvy {

class RGCheckBox;

/// A player's picture with their name and, in some layouts, their money and whether they are online.
class ProfileAvatar : public Node {
public:
    enum class Layout { Default = -1, Main, Profile, GameTable, GameLobby, Friend, ChatContact };
    using OnTap = std::function<void(ProfileAvatar*)>;

    static ProfileAvatar* create(Player player, Layout layout, OnTap onTap = {})
    {
        return make<ProfileAvatar>(std::move(player), layout, std::move(onTap));
    }
    static ProfileAvatar* create(const std::string& name, AvatarData* avatar, Layout layout, OnTap onTap = {});
    ProfileAvatar(Player player, Layout layout, OnTap onTap);
    ~ProfileAvatar() override;

    Layout getLayout() const { return layout_; }
    /// Builds the widget anew.
    void setLayout(Layout layout);
    const Player& getPlayerInfo() const { return player_; }
    /// Shows at the next `setLayout`.
    void setPlayerInfo(Player player) { player_ = std::move(player); }

    Label* getNameLabel() const { return name_; }
    Sprite* getAvatar() const { return picture_; }
    void updateAvatarInfo(const AvatarData* avatar) { picture_->show(avatar); }
    void updateAvatarInfo(const PictureName& picture) { picture_->show(picture); }
    void showFrame() { frame_->setVisible(true); }
    void hideFrame() { frame_->setVisible(false); }
    void setMoney(int64_t money);
    void setOnlineStatus(bool online);
    bool getOnlineStatus() const;

private:
    void sizeFrame(Size size, float measuringFontSize, float nameWidth);
    void putNameBeside(float gap, float left = 0);
    Node* addMoneyRow(const std::string& amount, float iconHeight, float fontSize, Color color);
    void addOnlineMark();
    void layOutMain();
    void layOutPlain(Size frame);
    void layOutGameTable();
    void layOutGameLobby();
    void layOutFriend();
    void layOutChatContact();

    Player player_;
    Layout layout_ = Layout::Default;
    OnTap onTap_;
    Retained<NineSlice> frame_;
    Retained<AvatarPicture> picture_;
    Retained<Label> name_;
    Retained<Label> money_;
    Retained<RGCheckBox> onlineMark_;
};

} // namespace tolvy
