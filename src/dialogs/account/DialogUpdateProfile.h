#pragma once

#include "dialogs/account/TypingWarning.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// Has a new player choose a name, and perhaps an avatar. Only a name that the server accepts closes it.
class DialogUpdateProfile : public DialogCommon {
public:
    DialogUpdateProfile();

    /// The avatar may be null.
    virtual void updateProfile(const std::string& typedName, AvatarData* avatar);

protected:
    void initContent(Node* panel) override;
    void onClosed(bool dismissed) override;

private:
    Node* createAvatars();
    void select(AvatarFrame* frame);

    Retained<AvatarFrame> selected_;
    TypingWarning warning_;
};

} // namespace tolvy
