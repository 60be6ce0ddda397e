#include "ui/avatars/TableIcons.h"

#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ui/controls/RGUtility.h"
#include "ui/layout/TSprite.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr int kTopLevel = 3;
constexpr float kPileRise = 10;
constexpr float kActiveRise = 7;
constexpr float kAmountFontSize = 50;
constexpr float kFreeSeatRise = 4;

} // namespace

MoneyIcon::MoneyIcon(Size size, int level, int64_t money) : money_(money)
{
    Node::setContentSize(size);
    level = std::clamp(level, 0, kTopLevel);
    normal_ = addLook(TSprite::sprite(Picture::BetFrame), TSprite::sprite(idAfter(Picture::BetLevel1, level)), 0);
    active_ = addLook(TSprite::sprite(Picture::BetFrameActive),
                      TSprite::sprite(idAfter(Picture::BetLevel1Active, level)), kActiveRise);
    addChild(label_ = Labels::text(Formats::money(money), kAmountFontSize, FontStyle::Regular, {}, TextAlign::Center));
    label_->setColor(Color::Yellow);
    TUI::onTop(label_, active_.frame);
}

MoneyIcon::Look MoneyIcon::addLook(Sprite* frame, Sprite* pile, float rise)
{
    addChild(frame);
    addChild(pile);
    TUI::center(frame, {0, -rise});
    TUI::alignBottomCenter(pile, frame, {0, -kPileRise});
    return {frame, pile};
}

void MoneyIcon::setActive(bool enabled, bool selected)
{
    normal_.pile->setVisible(!enabled);
    active_.pile->setVisible(enabled);
    normal_.frame->setVisible(!(enabled && selected));
    active_.frame->setVisible(enabled && selected);
    label_->setVisible(enabled && selected);
}

void MoneyIcon::setTouchEvent(std::function<void(Node*, Touch*)> tapped)
{
    RGTouchableUtil::setTouchEventOneByOne(this, std::move(tapped));
}

PlayerIcon::PlayerIcon(PlayerType type)
    : looks_{TSprite::sprite(Picture::SeatFree), TSprite::sprite(Picture::SeatTaken),
             TSprite::sprite(Picture::SeatFull)}
{
    Node::setContentSize(looks_[1]->getContentSize());
    for (Sprite* look : looks_) {
        addChild(look);
        TUI::alignBottomLeft(look, {0, look == looks_[0] ? -kFreeSeatRise : 0});
    }
    setType(type);
}

void PlayerIcon::setType(PlayerType type)
{
    if (type < PlayerType::Free || type > PlayerType::Full)
        return;
    for (Sprite* look : looks_)
        look->setVisible(look == looks_[static_cast<size_t>(type)]);
}

} // namespace tolvy
