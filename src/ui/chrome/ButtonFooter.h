#pragma once

#include "platform/engine/nodes/Label.h"
#include "ui/Words.h"
#include "ui/components/ButtonKinds.h"
#include "ui/grid/Grid.h"
#include "ui/layout/TSprite.h"

namespace tolvy {

/// The pill in a footer: an icon, a label and an arrow on a stretched bar. A width of 0 is the picture's.
class ButtonFooter : public ButtonDarken {
public:
    static ButtonFooter* create(Grid* grid, Label* label);
    /// Named after the side of its arrow; the bone has the icon on its other end.
    static ButtonFooter* createLeft(Sprite* icon, const Words& text, Color color, float width = 0);
    static ButtonFooter* createRight(Sprite* icon, const Words& text, Color color, float width = 0);
    static ButtonFooter* createBone(Sprite* icon, const Words& text, Color color, float width = 0);
    static Sprite* icon(const PictureName& picture, float width = 0);

    ButtonFooter(Grid* grid, Label* label) : ButtonDarken(grid->getNode(), true), grid_(grid), label_(label) {}

    void setText(const Words& text);
    /// Stretches the bar to another width, for a new shape of the screen.
    void setWidth(float width);

private:
    Retained<Grid> grid_;
    Weak<Label> label_;
};

} // namespace tolvy
