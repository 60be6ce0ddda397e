#pragma once

#include "platform/engine/scene/Node.h"

namespace tolvy {

/// A node that starts as large as the window and is placed by its bottom-left corner. Any node can be a scene; most
/// are layers.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;
};

} // namespace tolvy
