#include "ui/dialog/DialogManager.h"

#include "ui/actions/Effects.h"
#include "ui/scene/TScene.h"

namespace tolvy {

TDialog* DialogManager::getActiveDialog() const
{
    const auto found =
        std::find_if(dialogs_.rbegin(), dialogs_.rend(), [](TDialog* dialog) { return !dialog->isClosing(); });
    return found == dialogs_.rend() ? nullptr : found->get();
}

void DialogManager::open(TDialog* dialog)
{
    for (TDialog* other : std::vector(dialogs_.rbegin(), dialogs_.rend())) {
        if (!dialog->allowDuplicate && !dialog->dialogName.empty() && other->dialogName == dialog->dialogName)
            other->forceClose(true);
    }
    TDialog* active = dialog->waitsItsTurn ? getActiveDialog() : nullptr;
    dialog->waiting_ = active != nullptr;
    if (!active)
        hideAll();
    scene_->getContent()->addChild(dialog);
    dialog->openNumber_ = ++opened_;
    dialog->init();
    TUI::topMost(dialog);
    // A message that is still showing goes on being read over the dialog's mask.
    scene_->getToastManager()->raise();
    if (active) {
        dialog->setVisible(false);
        // Behind those that already wait, so that they show in the order in which they came.
        auto place = std::ranges::find(dialogs_, active, &Retained<TDialog>::get);
        while (place != dialogs_.begin() && (*std::prev(place))->waiting_)
            --place;
        dialogs_.emplace(place, dialog);
    } else {
        dialogs_.emplace_back(dialog);
    }
}

bool DialogManager::closeActive()
{
    TDialog* active = getActiveDialog();
    if (active && (active->hasCloseButton || active->closesOnMaskTap))
        active->close(true);
    return active;
}

void DialogManager::onDialogClosed(TDialog* dialog)
{
    std::erase(dialogs_, dialog);
    // One that is closing too must not be brought back: that would cut its closing short.
    if (TDialog* top = getActiveDialog(); top && !top->isVisible()) {
        top->setVisible(true);
        Effects::NodeCallback opened;
        if (std::exchange(top->waiting_, false))
            opened = [top](Node*) { top->onOpened(); };
        Effects::openDialog(top, Effects::kDialogSeconds, std::move(opened));
    }
}

void DialogManager::forceCloseAll()
{
    for (TDialog* dialog : std::exchange(dialogs_, {}))
        dialog->forceClose(true);
}

void DialogManager::hideAll()
{
    for (TDialog* dialog : dialogs_)
        dialog->setVisible(false);
}

} // namespace tolvy
