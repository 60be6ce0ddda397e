/*
 * Makes ready-styled sprites, labels and rows as new nodes, which the caller then adds to a parent
 * of its own.
 */
#include "dialogs/shop/ShopWidgets.h"

#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ui/grid/Grid.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

constexpr int kLastBadge = 12;
constexpr float kSeparatorThickening = 2;

} // namespace

Sprite* ShopWidgets::scaled(const PictureName& picture, float scale)
{
    Sprite* sprite = TSprite::sprite(picture);
    sprite->setScale(scale);
    return sprite;
}

Picture ShopWidgets::moneyPicture(MoneyKind kind)
{
    return kind == MoneyKind::Gold ? Picture::GoldIcon : kind == MoneyKind::Coins ? Picture::CoinIcon : Picture::Blank;
}

Sprite* ShopWidgets::vipBadge(int level, float scale)
{
    // Level 15 shows badge 12, and level -1 shows badge 0.
    return scaled(Formats::format(Picture::VipLevel, std::clamp(level, 0, kLastBadge)), scale);
}

Label* ShopWidgets::tinted(const Words& text, float size, Color color, FontStyle style)
{
    Label* label = Labels::text(text, size, style);
    label->setColor(color);
    return label;
}

Label* ShopWidgets::wrapped(const Words& text, float size, float width, TextAlign align)
{
    return Labels::text(text, size, FontStyle::Regular, {width, 0}, align);
}

Node* ShopWidgets::row(const std::vector<Node*>& parts, float gap)
{
    Grid* grid = Grid::create();
    grid->add(parts, grid->getCellFormat()->setSpacing(gap));
    // The layout has to be done here, since callers align the returned node by its size.
    grid->updateLayout();
    return grid->getNode();
}

Sprite* ShopWidgets::separator(float width)
{
    Sprite* rule = TSprite::sprite(Picture::VipSeparator);
    TUI::scaleToWidth(rule, width, false);
    // Set after scaleToWidth, so that the vertical scale is 2 whatever that call did to it.
    rule->setScaleY(kSeparatorThickening);
    return rule;
}

} // namespace tolvy
