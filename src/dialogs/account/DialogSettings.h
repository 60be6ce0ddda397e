#pragma once

#include "ids/Text.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// The device's preferences, the support line and the privacy page. A switch is saved and applied at once.
class DialogSettings : public DialogCommon {
public:
    DialogSettings() : DialogCommon(Text::SettingsTitle) {}

protected:
    void initContent(Node* panel) override;

private:
    static Node* createItem(const Words& label, bool checked, float width, std::function<void(bool)> onChange);
    static Node* createContactAndPrivacy(const Words& label, const std::string& phone, float width, Callback onCall,
                                         Callback onPrivacy);
};

} // namespace tolvy
