/*
 * Builds the framed panel and the simple message dialogs that stand on it. TDialog::init() asks
 * for the mask and then the content; createContent() lays out header and body before it hands the
 * panel to initContent(), where a subclass adds its own nodes. Answers come back through
 * onClosed(), whose flag tells a dismissal from a confirmation, so the buttons only close the
 * dialog and never call the answers themselves.
 */
#include "ui/dialog/DialogCommon.h"

#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kHeaderHeight = 120;
constexpr float kBottomBorder = 10;
constexpr float kCloseInset = 39;
constexpr float kTitleFontSize = 54;
constexpr Color kTitleColor{237, 241, 255};
constexpr float kMessageFontSize = 50;
constexpr float kMessageMargins = 100;
constexpr float kButtonRise = 50;
constexpr float kButtonShift = 30;
// Between a message and the header or the buttons.
constexpr float kMessageGap = 20;

} // namespace

DialogCommon::DialogCommon(Words title, std::string name, bool allowDuplicate)
    : TDialog(std::move(name), allowDuplicate), title_(std::move(title))
{}

Node* DialogCommon::createMask()
{
    Sprite* mask = TSprite::sprite(Picture::Mask);
    mask->setOpacity(0);
    // Added before the content, so it lies beneath the panel. TDialog::open() fits it to the
    // screen.
    addChild(mask);
    return mask;
}

Node* DialogCommon::createContent()
{
    Sprite* panel = TSprite::sprite(panelPicture_);
    addChild(panel);
    TUI::center(panel);
    addHeader(panel);

    panel->addChild(body_ = Node::create());
    // The body gets what the header and the bottom border leave: a panel 900 high gives 900 - 130
    // = 770.
    body_->setContentSize(TUI::size(panel) - Size(0, kHeaderHeight + kBottomBorder));
    TUI::onBottom(body_, header_);
    TUI::border(body_, Color::Red);

    // Comes last, so that a subclass finds the header, the title and the body in place.
    initContent(panel);
    return panel;
}

void DialogCommon::addHeader(Node* panel)
{
    panel->addChild(header_ = Node::create());
    header_->setContentSize({TUI::width(panel), kHeaderHeight});
    TUI::alignTopLeft(header_);
    TUI::border(header_, Color::Red);

    // Read once, while the dialog is being opened, so a change to the flag after that adds or
    // removes no button.
    if (hasCloseButton) {
        closeButton_ = named("close", Buttons::simple(Picture::CloseButton, [this] { close(true); }));
        header_->addChild(closeButton_->getNode());
        TUI::alignMiddleRight(closeButton_->getNode(), {-kCloseInset, 0});
    }
    header_->addChild(titleLabel_ = Labels::text(title_, kTitleFontSize, FontStyle::Bold, {}, TextAlign::Center));
    titleLabel_->setColor(kTitleColor);
    TUI::center(titleLabel_);
}

void DialogCommon::placeMessage(Node* message, Node* panel, float rise, float buttonsHeight)
{
    // Both heights are measured down from the panel's top.
    const float middle = TUI::height(panel) / 2 - rise;
    const float buttonsTop = TUI::height(panel) - kButtonRise - buttonsHeight;
    // The message is centred on `middle`, so the nearer limit counts for both halves. With a panel
    // 800 high, a rise of 20 and buttons 100 high, middle is 380 and buttonsTop 650; the room is 2
    // * (min(260, 270) - 20) = 480, and a message 600 high is scaled to 0.8.
    const float room = 2 * (std::min(middle - kHeaderHeight, buttonsTop - middle) - kMessageGap);
    if (const float height = TUI::height(message); room > 0 && height > room)
        message->setScale(room / height);
    TUI::center(message, {0, -rise});
}

DialogConfirm::DialogConfirm(Words message, Callback onYes, Callback onNo)
    : DialogConfirm(Text::Confirm, Key::ConfirmDialog, std::move(message), std::move(onYes), std::move(onNo))
{}

// Duplicates are allowed, so opening a second confirmation does not close the first.
DialogConfirm::DialogConfirm(Text title, Key name, Words message, Callback onYes, Callback onNo)
    : DialogCommon(title, R::text(name), true),
      message_(std::move(message)),
      onYes_(std::move(onYes)),
      onNo_(std::move(onNo))
{}

void DialogConfirm::initContent(Node* panel)
{
    Label* message = Labels::text(message_, kMessageFontSize, FontStyle::Regular,
                                  {TUI::width(panel) - kMessageMargins, 0}, TextAlign::Center);
    panel->addChild(named("message", message));
    TUI::border(message, Color::Red);
    // Must come before placeMessage(), because addButton() is what fills in buttonsHeight_.
    addButtons(panel);
    placeMessage(message, panel, 0, buttonsHeight_);
}

void DialogConfirm::addButtons(Node* panel)
{
    addButton(panel, Text::Agree, false, Align::BottomRight, -kButtonShift);
    addButton(panel, Text::No, true, Align::BottomLeft, kButtonShift);
}

void DialogConfirm::addButton(Node* panel, Text caption, bool dismisses, Align corner, float shift)
{
    Node* button = Buttons::glossy(caption, [this, dismisses] { close(dismisses); })->getNode();
    panel->addChild(named(dismisses ? "cancel" : "confirm", button));
    // The tallest button decides how much room the message keeps.
    buttonsHeight_ = std::max(buttonsHeight_, TUI::fullHeight(button));
    TUI::relative(button, corner, Align::BottomCenter, {shift, -kButtonRise});
}

void DialogConfirm::onClosed(bool dismissed)
{
    DialogCommon::onClosed(dismissed);
    // The close button, a tap on the mask and the back key all dismiss, so they count as a no.
    callIfSet(dismissed ? onNo_ : onYes_);
}

// onOk may be needed for both answers, so it is copied and not moved.
DialogAlert::DialogAlert(Words message, Callback onOk, Callback onClose)
    : DialogConfirm(Text::NoticeTitle, Key::AlertDialog, std::move(message), onOk, onClose ? onClose : onOk)
{}

void DialogAlert::addButtons(Node* panel)
{
    addButton(panel, Text::Ok, false, Align::BottomCenter, 0);
}

} // namespace tolvy
