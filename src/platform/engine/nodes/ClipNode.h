#pragma once

#include "platform/engine/scene/Node.h"

namespace tolvy {

/// Shows its children only where its stencil is at least half opaque. The stencil is placed like a child, but is none.
class ClipNode : public Node {
public:
    static ClipNode* create(Node* stencil = nullptr);

    Node* getStencil() const { return stencil_; }
    /// With no stencil nothing is clipped.
    void setStencil(Node* stencil) { stencil_ = stencil; }

protected:
    void drawTree(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    Retained<Node> stencil_;
};

} // namespace tolvy
