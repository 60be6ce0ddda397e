/*
 * Translates touches on a node into the looks and the click that subclasses override, and switches
 * the grey look of pictures.
 */
#include "ui/components/ButtonBase.h"

#include "platform/engine/nodes/NineSlice.h"
#include "ui/layout/TouchListener.h"

namespace tolvy {

ButtonBase::ButtonBase(Node* node) : ComponentBase(node)
{
    setSound(Sound::Click);
    const auto began = [this](Node*) {
        if (!isDisabled())
            onHold();
        return !isDisabled();
    };
    const auto ended = [this](Node*, bool inside) {
        // Back to rest before the click, whose handler may disable the button or change its look.
        showAtRest();
        if (inside && !isDisabled())
            onClicked();
    };
    const auto moved = [this](bool inside) { inside && !isDisabled() ? onHold() : showAtRest(); };
    TouchListener::create(getNode(), began, ended, moved, [this] { showAtRest(); });
}

void ButtonBase::showAtRest()
{
    // The normal look comes first because it undoes the held one; the disabled look then goes on
    // top.
    onNormal();
    if (isDisabled())
        onDisabled();
}

void ButtonBase::onClicked()
{
    // A click that would reach nobody makes no sound either.
    if (!click_ || areEventsDisabled() || !getNode()->isShown())
        return;
    if (sound_)
        sound_->play(false);
    callIfSet(click_);
}

void GrayScaler::set(Node* node, bool gray)
{
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        sprite->setGray(gray);
    else if (auto* slice = dynamic_cast<NineSlice*>(node))
        slice->setGray(gray);
}

} // namespace tolvy
