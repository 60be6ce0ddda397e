#pragma once

#include "ids/Picture.h"
#include "platform/engine/nodes/Label.h"
#include "ui/Words.h"
#include "ui/components/ButtonBase.h"
#include "ui/dialog/TDialog.h"
#include "ui/layout/Align.h"

namespace tolvy {

/// The framed dialog: a panel with a header for the title and the close button, and a body below it.
class DialogCommon : public TDialog {
public:
    explicit DialogCommon(Words title, std::string name = {}, bool allowDuplicate = false);

    Node* getHeader() const { return header_; }
    Node* getBody() const { return body_; }
    Label* getTitleLabel() const { return titleLabel_; }
    /// Null for a dialog without one.
    ButtonBase* getCloseButton() const { return closeButton_; }

protected:
    Node* createMask() override;
    Node* createContent() override;
    /// Fills the frame. It gets the whole panel, header included.
    virtual void initContent(Node* /*panel*/) {}
    /// Centres a message on the panel, `rise` above its middle. One too long for the room between the header and the
    /// buttons, which stand on the panel's foot, shrinks until it fits.
    static void placeMessage(Node* message, Node* panel, float rise, float buttonsHeight);

    /// A subclass may choose another before it opens.
    Picture panelPicture_ = Picture::DialogPanel;

private:
    void addHeader(Node* panel);

    std::string title_;
    Retained<Node> header_;
    Retained<Node> body_;
    Retained<Label> titleLabel_;
    Retained<ButtonBase> closeButton_;
};

/// A plain message with two answers.
class DialogConfirm : public DialogCommon {
public:
    DialogConfirm(Words message, Callback onYes, Callback onNo);

protected:
    DialogConfirm(Text title, Key name, Words message, Callback onYes, Callback onNo);

    void initContent(Node* panel) override;
    void onClosed(bool dismissed) override;
    virtual void addButtons(Node* panel);
    void addButton(Node* panel, Text caption, bool dismisses, Align corner, float shift);

private:
    std::string message_;
    Callback onYes_;
    Callback onNo_;
    float buttonsHeight_ = 0;
};

/// A plain message with one button. Without an `onClose`, dismissing it counts as pressing the button.
class DialogAlert : public DialogConfirm {
public:
    DialogAlert(Words message, Callback onOk, Callback onClose);

protected:
    void addButtons(Node* panel) override;
};

} // namespace tolvy
