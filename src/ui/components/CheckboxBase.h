#pragma once

#include "platform/engine/input/Listeners.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {

/// Flips between checked and unchecked at each tap.
class CheckboxBase : public ComponentBase {
public:
    static CheckboxBase* create(Node* node) { return build<CheckboxBase>(node); }
    explicit CheckboxBase(Node* node);

    /// Always refreshes the look, but reports only a change.
    void set(bool checked);
    void check() { set(true); }
    void uncheck() { set(false); }
    void toggle() { set(!checked_); }
    bool isChecked() const { return checked_; }
    void onChange(std::function<void(bool)> changed) { changed_ = std::move(changed); }

    ComponentBase* enable() override;
    ComponentBase* disable() override;

protected:
    virtual void onDisabled() {}
    virtual void onChecked() {}
    virtual void onUnchecked() {}
    virtual void onTransit() {}
    void letGo() override { changed_ = nullptr; }

private:
    std::function<void(bool)> changed_;
    Retained<Listener> touches_;
    bool checked_ = false;
};

/// A check box of two pictures; with `overlay` the checked one is drawn over the other, not in its place.
class CheckboxSprite : public CheckboxBase {
public:
    static CheckboxSprite* create(Node* node, Node* checked, Node* unchecked, bool overlay)
    {
        return build<CheckboxSprite>(node, checked, unchecked, overlay);
    }
    CheckboxSprite(Node* node, Node* checked, Node* unchecked, bool overlay)
        : CheckboxBase(node), checkedNode_(checked), uncheckedNode_(unchecked), overlay_(overlay)
    {}

protected:
    void onChecked() override;
    void onUnchecked() override;

private:
    Weak<Node> checkedNode_;
    Weak<Node> uncheckedNode_;
    bool overlay_;
};

} // namespace tolvy
