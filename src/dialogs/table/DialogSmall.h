#pragma once

#include "ui/Words.h"
#include "ui/dialog/TDialog.h"

namespace tolvy {

/// The smaller panel, with a title and a close button, of the dialogs that lead to a table.
class DialogSmall : public TDialog {
protected:
    explicit DialogSmall(Text title, std::string name = {}) : TDialog(std::move(name)), title_(title) {}

    Node* createMask() override;
    Node* createContent() override;
    virtual void initContent(Node* panel) = 0;

private:
    Text title_;
};

} // namespace tolvy
