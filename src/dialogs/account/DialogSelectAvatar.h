#pragma once

#include "ui/avatars/AvatarFrame.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// Changes the player's avatar to a built-in picture, or to their Facebook photo.
class DialogSelectAvatar : public DialogCommon {
public:
    /// `done` runs once the avatar has changed and the dialog has closed.
    explicit DialogSelectAvatar(Callback done);

    void setAvatar(AvatarFrame* frame);
    void setAvatar(AvatarData* avatar);

protected:
    void initContent(Node* panel) override;

private:
    void useFacebookPhoto();

    Callback done_;
    Retained<AvatarFrame> highlighted_;
};

} // namespace tolvy
