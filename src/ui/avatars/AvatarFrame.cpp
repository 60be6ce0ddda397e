#include "ui/avatars/AvatarFrame.h"

#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr Margins kFrameCaps{72, 34, 72, 72};
constexpr Margins kHighlightCaps{20, 20, 20, 20};
constexpr float kUsualOffset = 10;
constexpr int8_t kListedAvatars = 8;

constexpr Margins kBadgeCaps{14, 14, 36, 7};
constexpr float kFramesPerBadge = 2.3f;
constexpr float kWidestBadge = 100;
constexpr float kBadgeFontShare = 0.6f;
constexpr float kBadgePadding = 26;
constexpr Vec2 kBadgeOffset{-1, -1};
constexpr Vec2 kBadgeLabelOffset{-4, -5};
constexpr Color kBadgeTextColor{86, 43, 127};

constexpr Vec2 kPlateOffset{0, -3};
constexpr float kCoinScale = 0.32f;
constexpr float kGoldFontSize = 27;
constexpr Color kGoldColor{207, 209, 49};

} // namespace

AvatarFrame* AvatarFrame::create(NineSlice* frame, float size, AvatarData* avatar, int vipLevel, bool highlight)
{
    auto* widget = make<AvatarFrame>(frame, size);
    widget->setVipLevel(vipLevel);
    widget->setAvatar(avatar);
    widget->setHighlight(highlight);
    return widget;
}

AvatarFrame* AvatarFrame::create(const PictureName& frame, Margins caps, float size, AvatarData* avatar, int vipLevel,
                                 bool highlight)
{
    return create(TSprite::scaleSprite(caps, frame), size, avatar, vipLevel, highlight);
}

AvatarFrame* AvatarFrame::defaultAvatar(float size, AvatarData* avatar, int vipLevel)
{
    return create(Picture::AvatarFrame, kFrameCaps, size, avatar, vipLevel, false);
}

AvatarFrame* AvatarFrame::large(float size, AvatarData* avatar, int vipLevel)
{
    return create(Picture::TableAvatarFrame, kFrameCaps, size, avatar, vipLevel, false);
}

std::vector<AvatarFrame*> AvatarFrame::getAll(float size)
{
    std::vector<AvatarFrame*> frames;
    for (int8_t index = 1; index <= kListedAvatars; ++index)
        frames.push_back(defaultAvatar(size, AvatarData::create(index)));
    return frames;
}

AvatarFrame::AvatarFrame(NineSlice* frame, float size) : frame_(frame), picture_(AvatarPicture::create())
{
    if (size > 0)
        frame->setContentSize({size, size});
    Node::setContentSize(frame->getContentSize());
    for (Node* part : std::initializer_list<Node*>{picture_, frame}) {
        addChild(part);
        TUI::center(part);
    }
    setOffset(kUsualOffset);
    addVipBadge();
    addGoldPlate();
}

void AvatarFrame::addVipBadge()
{
    badge_ = TSprite::scaleSprite(kBadgeCaps, "profile/vip_frame.png");
    TUI::width(badge_, std::min(TUI::width(frame_) / kFramesPerBadge, kWidestBadge), true);
    frame_->addChild(badge_, 1);
    badge_->addChild(vipLabel_ = Labels::text("", TUI::height(badge_) * kBadgeFontShare, FontStyle::Bold));
    vipLabel_->setTextColor(kBadgeTextColor);
    Labels::enableBold(vipLabel_);
}

void AvatarFrame::addGoldPlate()
{
    frame_->addChild(plate_ = TSprite::sprite("base_assets/bg_gold_avatar.png"));
    TUI::alignBottomCenter(plate_, kPlateOffset);
    plate_->setVisible(false);

    Sprite* coin = TSprite::sprite(Picture::GoldIcon);
    coin->setScale(kCoinScale);
    goldLabel_ = Labels::text("", kGoldFontSize);
    goldLabel_->setColor(kGoldColor);
    goldGrid_ = Grid::create(nullptr,
                             GridFormat::create()->setColumns({TUI::width(plate_)})->setRowHeight(TUI::height(plate_)));
    goldGrid_->add({coin, goldLabel_});
    plate_->addChild(goldGrid_->getNode());
}

void AvatarFrame::setAvatar(AvatarData* avatar)
{
    if (avatar)
        picture_->show((avatar_ = avatar).get());
}

void AvatarFrame::setOffset(float offset)
{
    picture_->setWidth(TUI::width(frame_) - offset);
}

void AvatarFrame::setVipLevel(int level)
{
    vipLabel_->setText(Formats::format(Text::VipLevel, level));
    badge_->setVisible(level >= 1);
    TUI::width(badge_, TUI::width(vipLabel_) + kBadgePadding);
    TUI::alignTopLeft(badge_, kBadgeOffset);
    TUI::center(vipLabel_, kBadgeLabelOffset);
}

void AvatarFrame::setGold(int64_t gold)
{
    goldLabel_->setText(Formats::money(gold));
    goldGrid_->updateLayout();
    plate_->setVisible(gold >= 0);
}

void AvatarFrame::setHighlight(bool highlight)
{
    if (highlight && !highlight_) {
        addChild(highlight_ = TSprite::scaleSprite(kHighlightCaps, Picture::AvatarHighlight));
        TUI::fit(highlight_);
    }
    if (highlight_)
        highlight_->setVisible(highlight);
}

} // namespace tolvy
