#pragma once

#include "dialogs/DialogPanel.h"
#include "ids/Picture.h"

namespace tolvy {

/// The smaller panel, with a title and a close button, of the dialogs that lead to a table.
class DialogSmall : public DialogPanel {
protected:
    explicit DialogSmall(Text title, std::string name = {}) : DialogPanel(std::move(name)), title_(title) {}

    Node* createContent() override
    {
        Node* panel = addPanel(Picture::SmallDialogPanel, title_);
        initContent(panel);
        return panel;
    }
    virtual void initContent(Node* panel) = 0;

private:
    Text title_;
};

} // namespace tolvy
