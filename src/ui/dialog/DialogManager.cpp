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
    hideAll();
    scene_->getContent()->addChild(dialog);
    dialog->openNumber_ = ++opened_;
    dialog->init();
    TUI::topMost(dialog);
    // A message that is still showing goes on being read over the dialog's mask.
    scene_->getToastManager()->raise();
    TUI::alignCenter(dialog);
    dialogs_.emplace_back(dialog);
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
        Effects::openDialog(top, Effects::kDialogSeconds);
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
