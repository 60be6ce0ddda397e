/*
 * Builds notices with marked-up text and a row of buttons, and offers ready-made ones for alerts,
 * questions, gold and updates. The factories end in create(), which opens the notice unless told
 * not to. A pressed button goes through press(), which normally closes the notice as not dismissed
 * and hands over the button's index; a dismissal reaches onClose_ through onClosed() instead. One
 * closing therefore runs either the button callback or onClose, not both.
 */
#include "ui/dialog/DialogNotice.h"

#include "core/settings/AppSettings.h"
#include "host/Native.h"
#include "ids/Key.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "ui/grid/Grid.h"
#include "ui/richtext/RichText.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr Color kMessageColor{247, 239, 255};
constexpr float kMessageFontSize = 44;
constexpr float kMessageMargins = 100;
constexpr float kMessageRise = 20;
constexpr float kButtonGap = 50;
// DialogCommon::placeMessage() reckons with its own rise of 50 for the buttons, so the two values
// must stay equal or the message's room is worked out wrongly.
constexpr float kButtonRise = 50;

DialogNotice* ask(Words title, Words message, Text yes, Callback onYes, Callback onNo, bool open = true)
{
    // The index follows the order of the button list below: 0 is Cancel, 1 is the yes button. onNo
    // is also passed on as onClose, so Cancel and a dismissal give the same answer.
    const auto onButton = [onYes, onNo](int index) { callIfSet(index == 0 ? onNo : onYes); };
    return DialogNotice::create(std::move(title), std::move(message), {Text::Cancel, yes}, onButton, onNo, open);
}

void openShop()
{
    SceneState* shop = SceneState::create(SceneId::Shop);
    shop->getParams()->set(Key::StartTab, 0);
    SceneManager::getInstance()->switchScene(shop);
}

void openStorePage()
{
    Native::getInstance()->navigateMarket(AppSettings::getInstance()->getString(Setting::StoreUrl));
}

} // namespace

DialogNotice* DialogNotice::create(Words title, Words message, std::vector<Words> buttons, OnButton onButton,
                                   Callback onClose, bool open)
{
    auto* notice = make<DialogNotice>(std::move(title), std::move(message), std::move(buttons), std::move(onButton),
                                      std::move(onClose));
    // A notice left unopened can still have its flags changed, as majorUpdate() does; the caller
    // must then open it.
    if (open)
        notice->open();
    return notice;
}

DialogNotice* DialogNotice::alert(Words message, Callback onOk, Callback onClose, Words button, bool open)
{
    return alert(Text::NoticeTitle, std::move(message), std::move(onOk), std::move(onClose), std::move(button), open);
}

DialogNotice* DialogNotice::alert(Words title, Words message, Callback onOk, Callback onClose, Words button, bool open)
{
    // With a single button the index tells nothing and is dropped. Dismissing the notice runs
    // onClose alone; unlike DialogAlert, it does not fall back to onOk.
    return create(
        std::move(title), std::move(message), {button.empty() ? Text::Agree : std::move(button)},
        [onOk = std::move(onOk)](int) { callIfSet(onOk); }, std::move(onClose), open);
}

DialogNotice* DialogNotice::confirm(Words message, Callback onYes, Callback onNo, bool open)
{
    return confirm(Text::Confirm, std::move(message), std::move(onYes), std::move(onNo), open);
}

DialogNotice* DialogNotice::confirm(Words title, Words message, Callback onYes, Callback onNo, bool open)
{
    return ask(std::move(title), std::move(message), Text::Agree, std::move(onYes), std::move(onNo), open);
}

DialogNotice* DialogNotice::changeGold(Words message, Callback onShop, Callback onCancel)
{
    return ask(Text::NoticeTitle, std::move(message), Text::GetGold, onShop ? std::move(onShop) : openShop,
               std::move(onCancel));
}

DialogNotice* DialogNotice::minorUpdate(Words message, Callback onUpdate, Callback onLater)
{
    return ask(Text::NoticeTitle, std::move(message), Text::Update, onUpdate ? std::move(onUpdate) : openStorePage,
               std::move(onLater));
}

DialogNotice* DialogNotice::majorUpdate(Words message, Callback onUpdate, Callback onClose)
{
    DialogNotice* notice = alert(std::move(message), onUpdate ? std::move(onUpdate) : openStorePage, std::move(onClose),
                                 Text::Update, false);
    // These are set before open(), which builds the header and reads hasCloseButton. With
    // buttonCloses off, the notice stays up after its button is pressed, and the back key leaves
    // it too. onClose still runs if the dialog manager closes it by force.
    notice->hasCloseButton = notice->closesOnMaskTap = notice->buttonCloses = false;
    notice->open();
    return notice;
}

// Notices share one name, so duplicates are allowed to keep a new one from closing those already
// open.
DialogNotice::DialogNotice(Words title, Words message, std::vector<Words> buttons, OnButton onButton, Callback onClose)
    : DialogCommon(std::move(title), R::text(Key::NoticeDialog), true),
      message_(std::move(message)),
      buttons_(std::move(buttons)),
      onButton_(std::move(onButton)),
      onClose_(std::move(onClose))
{}

void DialogNotice::initContent(Node* panel)
{
    Node* message =
        RichText::create(message_, kMessageColor, kMessageFontSize, TUI::width(panel) - kMessageMargins)->getNode();
    panel->addChild(named("message", message));
    TUI::border(message, Color::Red);

    const int count = static_cast<int>(buttons_.size());
    // As many columns as buttons keeps them all in one row.
    Grid* row = Grid::create(nullptr, GridFormat::create()->setColumnCount(count)->setCellSpacing({kButtonGap, 0}));
    for (int index = 0; index < count; ++index) {
        const Callback pressed = [this, index] { press(index); };
        // A lone button also has index 0, but it is an answer and not a way out, so it gets the
        // confirm look.
        row->add((count > 1 && index == 0 ? Buttons::cancel(buttons_[index], pressed)
                                          : Buttons::confirm(buttons_[index], pressed))
                     ->getNode());
    }
    // The row is laid out before it is aligned and measured, as both depend on its size.
    row->updateLayout();
    panel->addChild(row->getNode());
    TUI::alignBottomCenter(row->getNode(), {0, -kButtonRise});
    // Needs the finished row, whose height limits how tall the message may be before it shrinks.
    placeMessage(message, panel, kMessageRise, TUI::fullHeight(row->getNode()));
}

void DialogNotice::press(int index)
{
    // Holds its own copy of the callback, so it does not reach back into the notice when it runs.
    const Callback answer = [onButton = onButton_, index] { callIfSet(onButton, index); };
    // close() ignores a notice that is already closing, so a quick second tap gives no second
    // answer. Without closing, every press answers again.
    buttonCloses ? close(false, answer) : answer();
}

void DialogNotice::onClosed(bool dismissed)
{
    DialogCommon::onClosed(dismissed);
    // A button closes with `dismissed` false and has its own callback, so onClose_ is left out
    // then.
    if (dismissed)
        callIfSet(onClose_);
}

} // namespace tolvy
