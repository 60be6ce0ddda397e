#include "platform/engine/scene/Layer.h"

#include "platform/engine/Director.h"

namespace tolvy {

Layer* Layer::create()
{
    return make<Layer>();
}

Layer::Layer()
{
    setAnchor({0.5f, 0.5f});
    setIgnoresAnchor(true);
    Node::setContentSize(Director::getInstance()->getWinSize());
}

ColorLayer* ColorLayer::create(Color color)
{
    return create(color, Director::getInstance()->getWinSize());
}

ColorLayer* ColorLayer::create(Color color, Size size)
{
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& transform, Color tint)
{
    renderer.drawQuad({Texture::white(), tint}, transform, {{}, getContentSize()}, {});
}

} // namespace tolvy
