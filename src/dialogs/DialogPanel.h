#pragma once

#include "ui/Words.h"
#include "ui/dialog/TDialog.h"
#include "ui/layout/TSprite.h"

namespace tolvy {

/// A dialog on a panel of its own, with a title and a close button.
class DialogPanel : public TDialog {
protected:
    using TDialog::TDialog;

    Node* createMask() override;
    Node* addPanel(Picture picture, Text title);
};

} // namespace tolvy
