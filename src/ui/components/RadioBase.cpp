/*
 * Implements radios and the group that keeps them exclusive. A change of a radio runs its look and
 * then its change callback, through which the group hears of it, unchecks the previous radio and
 * reports the new one.
 */
#include "ui/components/RadioBase.h"

#include <algorithm>

namespace tolvy {

void RadioBase::set(bool checked)
{
    if (std::exchange(checked_, checked) == checked)
        return;
    // The qualified call skips an override of onNormal, but still reaches the virtual onChecked or
    // onUnchecked.
    RadioBase::onNormal();
    raise(changed_, checked);
}

RadioGeneric* RadioGeneric::create(Node* node, Callback checked, Callback unchecked, Callback transit,
                                   Callback disabled)
{
    auto* radio = build<RadioGeneric>(node);
    radio->showChecked_ = std::move(checked);
    radio->showUnchecked_ = std::move(unchecked);
    radio->showTransit_ = std::move(transit);
    radio->showDisabled_ = std::move(disabled);
    return radio;
}

ComponentBase* RadioGeneric::disable()
{
    RadioBase::disable();
    callIfSet(showDisabled_);
    return this;
}

void RadioGroupBase::add(RadioBase* radio)
{
    items_.emplace_back(radio);
    radio->onChange(guarded(this, [this, radio](bool checked) {
        if (checked)
            select(radio);
    }));
    // It was checked before the group listened, so no callback will report it.
    if (radio->isChecked())
        select(radio);
}

void RadioGroupBase::select(RadioBase* radio)
{
    // selected_ already names the new radio while the previous one is unchecked and while changed_
    // runs.
    RadioBase* previous = std::exchange(selected_, radio);
    if (previous == radio)
        return;
    if (previous) {
        previous->disableEvent();
        previous->uncheck();
        previous->enableEvent();
    }
    raise(changed_, radio);
}

RadioBase* RadioGroupBase::getItemByIndex(int index) const
{
    return index >= 0 && index < std::ssize(items_) ? items_[index].get() : nullptr;
}

int RadioGroupBase::getItemIndex(RadioBase* radio) const
{
    const auto found = std::find(items_.begin(), items_.end(), radio);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

} // namespace tolvy
