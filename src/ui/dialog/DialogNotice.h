#pragma once

#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// A message in markup over a row of buttons. A button's callback runs as the notice closes. The buttons are
/// named "cancel" (the first of several) and "confirm".
class DialogNotice : public DialogCommon {
public:
    using OnButton = std::function<void(int index)>;

    static DialogNotice* create(Words title, Words message, std::vector<Words> buttons, OnButton onButton,
                                Callback onClose, bool open = true);

    static DialogNotice* alert(Words message, Callback onOk = {}, Callback onClose = {}, Words button = {},
                               bool open = true);
    static DialogNotice* alert(Words title, Words message, Callback onOk, Callback onClose, Words button,
                               bool open = true);
    /// Dismissing it is a no.
    static DialogNotice* confirm(Words message, Callback onYes, Callback onNo = {}, bool open = true);
    static DialogNotice* confirm(Words title, Words message, Callback onYes, Callback onNo, bool open);
    /// Offers the shop; without `onShop` its button goes there.
    static DialogNotice* changeGold(Words message, Callback onShop = {}, Callback onCancel = {});
    /// Without `onUpdate` these two open the store page.
    static DialogNotice* minorUpdate(Words message, Callback onUpdate = {}, Callback onLater = {});
    /// Cannot be closed.
    static DialogNotice* majorUpdate(Words message, Callback onUpdate = {}, Callback onClose = {});

    DialogNotice(Words title, Words message, std::vector<Words> buttons, OnButton onButton, Callback onClose);

    bool buttonCloses = true;

protected:
    void initContent(Node* panel) override;
    void onClosed(bool dismissed) override;

private:
    void press(int index);

    std::string message_;
    std::vector<Words> buttons_;
    OnButton onButton_;
    Callback onClose_;
};

} // namespace tolvy
