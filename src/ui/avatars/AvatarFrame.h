#pragma once

#include "network/data/AvatarData.h"
#include "platform/engine/nodes/Label.h"
#include "ui/avatars/AvatarPicture.h"
#include "ui/grid/Grid.h"

namespace tolvy {

/// A player's picture in a frame, with a VIP badge, a plate for gold and a highlight. A size of 0 is the frame's own.
class AvatarFrame : public Node {
public:
    static AvatarFrame* create(NineSlice* frame, float size, AvatarData* avatar, int vipLevel, bool highlight);
    static AvatarFrame* create(const PictureName& frame, Margins caps, float size, AvatarData* avatar, int vipLevel,
                               bool highlight);
    static AvatarFrame* defaultAvatar(float size, AvatarData* avatar = nullptr, int vipLevel = 0);
    static AvatarFrame* large(float size, AvatarData* avatar = nullptr, int vipLevel = 0);
    static AvatarFrame* small(float size, AvatarData* avatar = nullptr, int vipLevel = 0)
    {
        return large(size, avatar, vipLevel);
    }
    /// The built-in avatars 1 to 8.
    static std::vector<AvatarFrame*> getAll(float size);

    AvatarFrame(NineSlice* frame, float size);

    NineSlice* getFrame() const { return frame_; }
    Sprite* getPicture() const { return picture_; }
    AvatarData* getAvatar() const { return avatar_; }
    /// Null is ignored.
    void setAvatar(AvatarData* avatar);
    void loadAvatar(const PictureName& picture) { picture_->show(picture); }
    /// How much narrower than the frame the picture is.
    void setOffset(float offset);
    /// Below 1 there is no badge.
    void setVipLevel(int level);
    /// A negative amount hides the plate.
    void setGold(int64_t gold);
    void setHighlight(bool highlight);

private:
    void addVipBadge();
    void addGoldPlate();

    Retained<NineSlice> frame_;
    Retained<AvatarPicture> picture_;
    Retained<NineSlice> badge_;
    Retained<Label> vipLabel_;
    Retained<Sprite> plate_;
    Retained<Label> goldLabel_;
    Retained<Grid> goldGrid_;
    Retained<NineSlice> highlight_;
    Retained<AvatarData> avatar_;
};

} // namespace tolvy
