#include "platform/engine/nodes/ClipNode.h"

#include "platform/engine/graphics/Renderer.h"

namespace tolvy {

ClipNode* ClipNode::create(Node* stencil)
{
    auto* node = make<ClipNode>();
    node->setStencil(stencil);
    return node;
}

void ClipNode::drawTree(Renderer& renderer, const Transform& transform, Color tint)
{
    const auto content = [&] { Node::drawTree(renderer, transform, tint); };
    if (stencil_)
        renderer.clipToMask([&] { stencil_->visit(renderer, transform, Color::White); }, content);
    else
        content();
}

} // namespace tolvy
