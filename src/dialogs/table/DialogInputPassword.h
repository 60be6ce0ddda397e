#pragma once

#include "dialogs/table/DialogSmall.h"
#include "platform/engine/nodes/Label.h"
#include "ui/controls/RGEditBox.h"

namespace tolvy {

/// Asks for the password of a locked table, and hands it over once it has closed.
class DialogInputPassword : public DialogSmall {
public:
    explicit DialogInputPassword(std::function<void(const std::string&)> onPassword);

protected:
    void initContent(Node* panel) override;

private:
    void confirm();

    std::function<void(const std::string&)> onPassword_;
    Retained<RGEditBox> field_;
    Retained<Label> error_;
};

} // namespace tolvy
