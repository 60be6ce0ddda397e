#pragma once

#include "network/data/MoneyKind.h"
#include "ui/layout/TSprite.h"
#include "ui/widgets/Labels.h"

namespace tolvy {

/// The small pieces that the shop, the VIP centre and their dialogs share.
class ShopWidgets {
public:
    static Sprite* scaled(const PictureName& picture, float scale);
    /// Blank for a kind that is no money.
    static Picture moneyPicture(MoneyKind kind);
    static Sprite* moneyIcon(MoneyKind kind, float scale) { return scaled(moneyPicture(kind), scale); }
    /// A level that has no badge gets the nearest one.
    static Sprite* vipBadge(int level, float scale = 1);
    static Label* tinted(const Words& text, float size, Color color, FontStyle style = FontStyle::Regular);
    static Label* wrapped(const Words& text, float size, float width, TextAlign align = TextAlign::Left);
    /// One node around the parts, which stand side by side.
    static Node* row(const std::vector<Node*>& parts, float gap = 10);
    /// A thin rule.
    static Sprite* separator(float width);
};

} // namespace tolvy
