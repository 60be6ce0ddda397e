#pragma once

#include "core/content/Animation.h"
#include "ui/Words.h"
#include "ui/components/ButtonKinds.h"
#include "ui/layout/TSprite.h"

namespace tolvy {

/// Makes the standard buttons. The caller adds the button's node to the tree. A width or height of 0 is the picture's.
class Buttons {
public:
    /// Darkens the node, or the target, while held.
    static ButtonBase* simple(Node* node, Callback onClick = {}) { return simple(node, node, std::move(onClick)); }
    static ButtonBase* simple(Node* node, Node* target, Callback onClick);
    static ButtonBase* simple(const PictureName& picture, Callback onClick = {});
    static ButtonBase* back(Callback onClick);

    static ButtonBase* create(Node* node, Callback onNormal, Callback onHold, Callback onClick);
    /// A stretched picture under a label, which is the node's child named "caption".
    static ButtonBase* create(const PictureName& picture, const Words& text, Callback onClick, Size size,
                              float fontSize, Vec2 labelOffset);

    static ButtonBase* cyan(const Words& text, Callback onClick, float width = 0, float height = 0);
    static ButtonBase* green(const Words& text, Callback onClick, float width = 0, float height = 0);
    static ButtonBase* yellow(const Words& text, Callback onClick, float width = 0, float height = 0);
    static ButtonBase* purple(const Words& text, Callback onClick, float width = 0, float height = 0);
    static ButtonBase* red(const Words& text, Callback onClick, float width = 0, float height = 0);
    /// Named "confirm" and "cancel"; an empty text is the usual word.
    static ButtonBase* confirm(const Words& text, Callback onClick, float width = 0, float height = 0);
    static ButtonBase* cancel(const Words& text, Callback onClick, float width = 0, float height = 0);
    static ButtonBase* glossy(const Words& text, Callback onClick);
    static ButtonAnimation* animation(Animation id, Callback onClick);
};

} // namespace tolvy
