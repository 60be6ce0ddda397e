#include "ui/components/ComponentBase.h"

namespace tolvy {

/// What the node keeps of its component: the component lives as long as the node, and is told when the node goes.
struct ComponentBase::Tie : Ref {
    explicit Tie(ComponentBase* component) : component(component) {}
    ~Tie() override { component->letGo(); }

    Retained<ComponentBase> component;
};

ComponentBase::ComponentBase(Node* node) : node_(node ? node : Node::create())
{
    node_->keep(Retained<Tie>::adopt(new Tie(this)));
}

} // namespace tolvy
