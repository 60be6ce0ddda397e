#pragma once

#include "dialogs/account/TypingWarning.h"
#include "ui/components/TextboxBase.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// Replaces the password of the signed-in account.
class DialogChangePassword : public DialogCommon {
public:
    DialogChangePassword();

    void changePassword();

protected:
    void initContent(Node* panel) override;
    void onClosed(bool dismissed) override;

private:
    static TextboxBase* createField(float width);
    /// Empty when the form can be sent.
    std::string firstError() const;
    void whenChanged();
    void whenRefused(Text why);

    Retained<TextboxBase> current_;
    Retained<TextboxBase> new_;
    Retained<TextboxBase> repeat_;
    TypingWarning warning_;
};

} // namespace tolvy
