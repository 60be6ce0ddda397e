/*
 * Turns a tap that ends on the node into a flip, which goes through set. The look is refreshed
 * there before a change is reported, so the handler already finds the new state.
 */
#include "ui/components/CheckboxBase.h"

#include "ui/layout/TUI.h"

namespace tolvy {

CheckboxBase::CheckboxBase(Node* node) : ComponentBase(node)
{
    const auto ended = [this](Node*, bool inside) {
        if (inside)
            toggle();
    };
    touches_ = TUI::onTouch(
        getNode(), [this](Node*) { onTransit(); }, ended);
}

void CheckboxBase::set(bool checked)
{
    const bool changed = std::exchange(checked_, checked) != checked;
    checked ? onChecked() : onUnchecked();
    if (changed)
        raise(changed_, checked);
}

ComponentBase* CheckboxBase::enable()
{
    // A disabled box gets no touches, though set still works from code.
    touches_->setEnabled(true);
    return ComponentBase::enable();
}

ComponentBase* CheckboxBase::disable()
{
    touches_->setEnabled(false);
    return ComponentBase::disable();
}

void CheckboxSprite::onChecked()
{
    TUI::show(checkedNode_);
    overlay_ ? TUI::show(uncheckedNode_) : TUI::hide(uncheckedNode_);
}

void CheckboxSprite::onUnchecked()
{
    TUI::hide(checkedNode_);
    TUI::show(uncheckedNode_);
}

} // namespace tolvy
