/*
 * Shows the player's caption as a label and swaps it for an input while it is edited. The text
 * itself lives in ChatManager, and update copies it to the label. A tap leads to edit, and the
 * input's return leads to submit, which stores the caption, sends it and brings the label back.
 */
#include "social/friends/CaptionBox.h"

#include "core/util/Utf8.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "network/commands/ProfileCommands.h"
#include "social/chat/ChatManager.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr Margins kCaps{40, 20, 140, 63};
constexpr Size kLabelTrim{100, 10};
constexpr float kInputOverhang = 30;
constexpr float kFontSize = 36;
constexpr int kLongestCaption = 40;

// Returns a reference, so submit changes the shared caption by assigning to it.
std::string& caption()
{
    return ChatManager::getInstance()->caption;
}

} // namespace

CaptionBox::CaptionBox(Size size)
{
    setContentSize(size);
    NineSlice* ground = TSprite::scaleSprite(kCaps, Picture::CaptionBubble);
    addChild(ground);
    // The box is as wide as its footer, so what is in it follows its size.
    TUI::keepPlaced(ground, [ground] { TUI::fit(ground); });
    TUI::onClick(this, [this](Node*) { edit(); });

    label_ = Labels::systemText(Text::CaptionPlaceholder, kFontSize, FontStyle::Regular, size - kLabelTrim);
    addChild(label_);
    TUI::keepPlaced(label_, [this] {
        label_->setDimensions(TUI::size(this) - kLabelTrim);
        TUI::relative(label_, Align::MiddleCenter, Align::MiddleCenter);
    });

    input_ = named("captionInput",
                   Textboxes::simple(Text::CaptionPlaceholder, size.width - kLabelTrim.width + kInputOverhang));
    input_->setFontSize(kFontSize);
    input_->getEditBox()->setMaxLength(kLongestCaption);
    input_->onReturn([this](const std::string& text) { submit(text); });
    Node* input = input_->getNode();
    addChild(input);
    // In a box 700 wide the input gets 700 - 100 + 30 = 630, a little more than the label's 600.
    TUI::keepPlaced(input, [this, input] {
        TUI::width(input, TUI::width(this) - kLabelTrim.width + kInputOverhang);
        TUI::relative(input, Align::MiddleCenter, Align::MiddleCenter);
    });
    setEditing(false);
    scheduleUpdate();
}

void CaptionBox::update(float)
{
    // The caption also changes with each list of contacts, and on the player's own card.
    label_->setText(caption().empty() ? R::text(Text::CaptionPlaceholder) : caption());
}

void CaptionBox::edit()
{
    // Editing starts from the current caption, so text left over from a refused attempt is not
    // shown again.
    input_->val(caption());
    setEditing(true);
    input_->focus();
}

void CaptionBox::submit(const std::string& text)
{
    // The limit counts characters, not bytes. A text of 41 is refused and the input stays open, so
    // the player can shorten it.
    if (utf8StrLen(text) > kLongestCaption) {
        Toasts::top(Text::CaptionTooLong);
        return;
    }
    // The new caption shows at once, without waiting for a reply from the server.
    caption() = text;
    PlayerCaptionCommand::send(text);
    setEditing(false);
}

void CaptionBox::setEditing(bool editing)
{
    label_->setVisible(!editing);
    input_->getNode()->setVisible(editing);
}

} // namespace tolvy
