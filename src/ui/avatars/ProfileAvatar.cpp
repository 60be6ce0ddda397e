#include "ui/avatars/ProfileAvatar.h"

#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ui/controls/RGControls.h"
#include "ui/controls/RGUtility.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

constexpr Margins kFrameCaps{20, 20, 20, 20};
constexpr Size kLargeFrame{320, 320};
constexpr Size kMainFrame{170, 169};
constexpr Size kListFrame{138, 137};
constexpr Size kSmallFrame{100, 100};
constexpr float kPictureMargin = 10;
constexpr float kNameFontSize = 35;
constexpr const char* kEllipsis = "…";

// Shares of the frame's size.
constexpr float kTextShare = 0.25f;
constexpr float kGapShare = 0.05f;
constexpr float kNameShare = 1.5f;

constexpr float kListNameWidth = 330;
constexpr float kFriendWidth = 450;
// The room for the online mark, left of the frame.
constexpr float kMarkRoom = 40;
constexpr float kMarkHeight = 30;
constexpr Vec2 kMarkOffset{5, 5};

float mainNameWidth()
{
    return kMainFrame.width * (RGUtility::isWideScreen() ? 2.f : 1.2f);
}

} // namespace

ProfileAvatar* ProfileAvatar::create(const std::string& name, AvatarData* avatar, Layout layout, OnTap onTap)
{
    Player player;
    player.setName(name);
    player.avatar = avatar;
    return create(std::move(player), layout, std::move(onTap));
}

ProfileAvatar::ProfileAvatar(Player player, Layout layout, OnTap onTap)
    : player_(std::move(player)), onTap_(std::move(onTap))
{
    setLayout(layout);
}

ProfileAvatar::~ProfileAvatar() = default;

void ProfileAvatar::setLayout(Layout layout)
{
    layout_ = layout;
    removeAllChildren();
    money_ = nullptr;
    onlineMark_ = nullptr;
    addChild(picture_ = AvatarPicture::create());
    addChild(frame_ = TSprite::scaleSprite(kFrameCaps, Picture::AvatarFrame));
    addChild(name_ = Label::create(player_.getName(), kNameFontSize));

    switch (layout) {
    case Layout::Main: layOutMain(); break;
    case Layout::Profile: layOutPlain(kLargeFrame); break;
    case Layout::GameTable: layOutGameTable(); break;
    case Layout::GameLobby: layOutGameLobby(); break;
    case Layout::Friend: layOutFriend(); break;
    case Layout::ChatContact: layOutChatContact(); break;
    default: layOutPlain(kListFrame);
    }

    picture_->setPosition(frame_->getPosition());
    picture_->setWidth(TUI::width(frame_) - kPictureMargin);
    updateAvatarInfo(player_.avatar.get());
    if (onTap_)
        RGTouchableUtil::setTouchEventOneByOne(picture_, guarded(this, [this](Node*, Touch*) { onTap_(this); }));
}

void ProfileAvatar::sizeFrame(Size size, float measuringFontSize, float nameWidth)
{
    frame_->setContentSize(size);
    name_->setText(Formats::shortenString(player_.getName(), measuringFontSize, nameWidth, kEllipsis));
}

void ProfileAvatar::putNameBeside(float gap, float left)
{
    setContentSize({left + TUI::width(frame_) + gap + TUI::width(name_), TUI::height(frame_)});
    TUI::alignTopLeft(frame_, {left, 0});
    TUI::onRight(name_, frame_, {gap, 0});
}

Node* ProfileAvatar::addMoneyRow(const std::string& amount, float iconHeight, float fontSize, Color color)
{
    Sprite* coin = TSprite::sprite(Picture::GoldIcon);
    TUI::scaleToHeight(coin, iconHeight);
    money_ = Label::create(amount, fontSize);
    money_->setColor(color);
    money_->setAnchor({0, 0.5f});

    Node* row = Node::create();
    row->setContentSize({TUI::fullWidth(coin) + TUI::width(money_), std::max(iconHeight, TUI::height(money_))});
    row->addChild(coin);
    row->addChild(money_);
    TUI::alignMiddleLeft(coin);
    TUI::alignMiddleRight(money_);
    addChild(row);
    return row;
}

void ProfileAvatar::addOnlineMark()
{
    addChild(onlineMark_ = RGCheckBox::create(Picture::OnlineMark, Picture::OfflineMark));
    onlineMark_->setIsReadOnly(true);
    TUI::scaleToHeight(onlineMark_, kMarkHeight);
    TUI::alignTopLeft(onlineMark_, kMarkOffset);
    setOnlineStatus(player_.online);
}

void ProfileAvatar::layOutMain()
{
    constexpr float kNameRiseShare = 0.3f;
    sizeFrame(kMainFrame, kMainFrame.height * kTextShare, mainNameWidth());
    putNameBeside(kMainFrame.height * kGapShare);
    TUI::alignBottom(name_, frame_, kMainFrame.height * kNameRiseShare);
}

void ProfileAvatar::layOutPlain(Size frame)
{
    sizeFrame(frame, frame.height * kTextShare, frame.width * kNameShare);
    putNameBeside((frame.width + TUI::width(name_)) * kGapShare);
}

void ProfileAvatar::layOutGameTable()
{
    constexpr float kIconHeight = 40;
    constexpr float kMoneyFontSize = 30;
    const float gap = kMainFrame.height * kGapShare;
    sizeFrame(kMainFrame, kMainFrame.height * kTextShare, mainNameWidth());
    Node* money = addMoneyRow(Formats::money(player_.getMoney()), kIconHeight, kMoneyFontSize, Color::Yellow);
    setContentSize({std::max({TUI::width(name_), kMainFrame.width, TUI::width(money)}),
                    kMainFrame.height + TUI::height(name_) + 2 * gap + TUI::height(money)});
    TUI::alignTopCenter(name_);
    TUI::onBottom(frame_, name_, {0, gap});
    TUI::alignBottomCenter(money);
}

void ProfileAvatar::layOutGameLobby()
{
    constexpr float kMoneyGap = 10;
    const float textSize = kListFrame.height * kTextShare;
    sizeFrame(kListFrame, textSize, kListFrame.width * kNameShare);
    putNameBeside(kListFrame.width * kGapShare);
    TUI::onBottom(addMoneyRow(Formats::number(player_.getMoney()), textSize, textSize, Color::Yellow), name_,
                  Align::Left, {0, kMoneyGap});
}

void ProfileAvatar::layOutFriend()
{
    constexpr float kTextSize = kSmallFrame.height / 2.6f;
    constexpr float kGap = kTextSize / 10;
    name_->setFontSize(kTextSize);
    sizeFrame(kSmallFrame, kTextSize, kListNameWidth);
    putNameBeside(kGap, kMarkRoom);
    TUI::width(this, kFriendWidth);
    TUI::alignTop(name_, frame_, kGap);
    Node* money = addMoneyRow(Formats::money(player_.getMoney()), kTextSize, kTextSize, Color::White);
    TUI::onRight(money, frame_, Align::Bottom, {kGap, -kGap});
    addOnlineMark();
}

void ProfileAvatar::layOutChatContact()
{
    constexpr float kNameDropShare = 0.2f;
    constexpr float kContactTextShare = 1 / 3.5f;
    name_->setBold(true);
    sizeFrame(kListFrame, kListFrame.height * kContactTextShare, kListNameWidth);
    putNameBeside((kListFrame.width + TUI::width(name_)) * kGapShare, kMarkRoom);
    TUI::alignTop(name_, frame_, -kListFrame.height * kNameDropShare);
    addOnlineMark();
}

void ProfileAvatar::setMoney(int64_t money)
{
    if (money_)
        money_->setText(Formats::number(money));
}

void ProfileAvatar::setOnlineStatus(bool online)
{
    if (onlineMark_)
        onlineMark_->setChecked(online);
}

bool ProfileAvatar::getOnlineStatus() const
{
    return onlineMark_ && onlineMark_->isChecked();
}

} // namespace tolvy
