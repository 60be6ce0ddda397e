/*
 * Declares a radio button, a variant drawn by callbacks, and a group. Clicks and direct calls both
 * end in RadioBase::set, which ignores a value that is already there, so callbacks run on real
 * changes alone. The group hooks into each added radio's change callback and tracks the selection
 * from there.
 */
#pragma once

#include "ui/components/ButtonBase.h"

namespace tolvy {

/// A silent button that a click checks, and that no click unchecks.
class RadioBase : public ButtonBase {
public:
    static RadioBase* create(Node* node) { return build<RadioBase>(node); }
    using ButtonBase::ButtonBase;

    void set(bool checked);
    void check() { set(true); }
    void uncheck() { set(false); }
    void toggle() { set(!checked_); }
    bool isChecked() const { return checked_; }
    void onChange(std::function<void(bool)> changed) { changed_ = std::move(changed); }

protected:
    virtual void onChecked() {}
    virtual void onUnchecked() {}
    virtual void onTransit() {}

    void onHold() override { onTransit(); }
    void onNormal() override { checked_ ? onChecked() : onUnchecked(); }
    // A click on a checked radio changes nothing and raises no event.
    void onClicked() override { check(); }

private:
    std::function<void(bool)> changed_;
    bool checked_ = false;
};

/// Leaves its four looks to functions.
class RadioGeneric : public RadioBase {
public:
    static RadioGeneric* create(Node* node, Callback checked, Callback unchecked, Callback transit = {},
                                Callback disabled = {});
    using RadioBase::RadioBase;

    ComponentBase* disable() override;

protected:
    void onChecked() override { callIfSet(showChecked_); }
    void onUnchecked() override { callIfSet(showUnchecked_); }
    void onTransit() override { callIfSet(showTransit_); }
    // Dropping the functions also releases whatever they captured.
    void letGo() override { showChecked_ = showUnchecked_ = showTransit_ = showDisabled_ = nullptr; }

private:
    Callback showChecked_;
    Callback showUnchecked_;
    Callback showTransit_;
    Callback showDisabled_;
};

/// Keeps at most one of its radios checked.
class RadioGroupBase : public ComponentBase {
public:
    static RadioGroupBase* create(Node* node) { return build<RadioGroupBase>(node); }
    using ComponentBase::ComponentBase;

    /// The group takes over the radio's change callback.
    void add(RadioBase* radio);
    void onChange(std::function<void(RadioBase*)> changed) { changed_ = std::move(changed); }

    RadioBase* getSelectedItem() const { return selected_; }
    /// Null for an index without a radio.
    RadioBase* getItemByIndex(int index) const;
    int getItemIndex(RadioBase* radio) const;
    // With nothing selected this looks for null, which add can't have stored, and so gives -1.
    int getSelectedIndex() const { return getItemIndex(selected_); }

private:
    void select(RadioBase* radio);

    std::function<void(RadioBase*)> changed_;
    // In the order of adding, which is what the indexes count. It owns the radios.
    std::vector<Retained<RadioBase>> items_;
    // Not owning: select is called just for radios that add has put into items_, and nothing takes
    // them out again.
    RadioBase* selected_ = nullptr;
};

} // namespace tolvy
