#pragma once

#include "ui/components/TextboxBase.h"
#include "ui/components/ToastBase.h"
#include "ui/grid/Grid.h"
#include "ui/layout/TSprite.h"

namespace tolvy {

/// The form for a name and a password, in its two uses: logging in and registering.
class LoginPanel : public Sprite {
public:
    struct Actions {
        std::function<void(const std::string& name, const std::string& password)> submit;
        Callback back;
        Callback facebook;
        // Only on the login form.
        Callback forgot;
        Callback openRegistration;
    };

    static LoginPanel* forLogin(Actions actions);
    static LoginPanel* forRegistration(Actions actions);
    LoginPanel(Text title, Actions actions);

private:
    void addBoxes(float rowHeight);
    void addRow(const std::vector<Node*>& nodes, float height);
    void layOut();
    void submit();
    void warnWhileTyping(TextboxBase* box, const char* pattern, Text warning, float seconds);

    Actions actions_;
    Retained<Grid> grid_;
    Retained<TextboxBase> name_;
    Retained<TextboxBase> password_;
    Retained<ToastBase> warning_;
};

} // namespace tolvy
