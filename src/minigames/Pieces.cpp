#include "minigames/Pieces.h"

#include "core/util/Formats.h"
#include "ui/widgets/Labels.h"

namespace tolvy::pieces {

Sprite* goldIcon(float height)
{
    Sprite* icon = TSprite::sprite(Picture::GoldIcon);
    TUI::scaleToHeight(icon, height);
    return icon;
}

Label* line(const Words& text, float size, Color color, float maxWidth)
{
    Label* label = Labels::text(maxWidth > 0 ? Words(Formats::shortenString(text, size, maxWidth, "…")) : text, size);
    label->setColor(color);
    return label;
}

Node* box(Size size)
{
    Node* node = Node::create();
    node->setContentSize(size);
    return node;
}

} // namespace tolvy::pieces
