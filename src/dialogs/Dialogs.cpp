#include "dialogs/Dialogs.h"

#include "ui/dialog/DialogCommon.h"

namespace tolvy {

TDialog* Dialogs::open(TDialog* dialog)
{
    ref::autorelease(dialog);
    if (dialog)
        dialog->open();
    return dialog;
}

TDialog* Dialogs::alert(const Words& message, Callback onOk, Callback onClose)
{
    return open(new DialogAlert(message, std::move(onOk), std::move(onClose)));
}

TDialog* Dialogs::confirm(const Words& message, Callback onYes, Callback onNo)
{
    return open(new DialogConfirm(message, std::move(onYes), std::move(onNo)));
}

// Tables

// The account and other players

// Money

// Football

// Web pages

} // namespace tolvy
