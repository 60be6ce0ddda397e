/*
 * Shows a caption with a pen beside it and swaps the two for a text box while the player edits.
 * Both share one background, and only one of them is visible at a time. The pen opens the box, and
 * the return key closes it, shows the new text and then reports it to the owner.
 */
#include "dialogs/account/MyStatus.h"

#include "ids/Text.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"

namespace tolvy {
namespace {

constexpr float kFontSize = 45;
constexpr float kGap = 15;
constexpr Margins kBackgroundCaps = allRound(20);
constexpr int kLongestCaption = 40;

} // namespace

MyStatus::MyStatus(float width, Margins insets)
    : background_(TSprite::scaleSprite(kBackgroundCaps, "player_info/bg_status.png")),
      display_(RichText::create("", kFontSize))
{
    TUI::width(background_, width);
    Node::setContentSize(background_->getContentSize());
    place(this, background_.get(), Align::MiddleCenter)->setVisible(false);

    Node* pen = named("editCaption", Buttons::simple("player_info/icon_pen.png", [this] { startEdit(); }))->getNode();
    const float penWidth = TUI::width(pen);
    // Room for a pen and a gap is taken from both sides. A width of 600 with insets of 20 and a
    // pen of 40 leaves 600 - 40 - 2 * 55 = 450.
    textWidth_ = width - insets.left - insets.right - 2 * (kGap + penWidth);
    line_ = Grid::create(nullptr, GridFormat::create()
                                      ->setColumns({penWidth, textWidth_, penWidth})
                                      ->setGridPadding(insets)
                                      ->setCellSpacing({kGap, 0}));
    // The empty first cell balances the pen, which keeps the caption in the middle.
    line_->addCells({Grid::space(penWidth), display_->getNode(), pen});
    background_->addChild(line_->getNode());

    box_ = Textboxes::create(background_, insets, Text::CaptionPlaceholder);
    box_->setFontSize(kFontSize);
    box_->onReturn([this](const std::string& text) { endEdit(text); });
    named("captionBox", box_->getEditBox())->setMaxLength(kLongestCaption);
}

void MyStatus::setText(const std::string& text)
{
    background_->setVisible(true);
    setEditing(false);
    // The caption is shown whole: the box cuts what it is given to its limit in bytes, which a caption of as many
    // characters may pass.
    box_->val(text);
    // The placeholder is only shown: endEdit() still reports an empty text as empty.
    display_->setText(RichText::encode(text.empty() ? R::text(Text::CaptionPlaceholder) : text));
    // There is room for one line, which a caption of wide letters would overrun.
    Node* display = display_->getNode();
    // With room for 450, a caption of 600 is scaled to 0.75, and a narrower one stays at 1.
    display->setScale(textWidth_ / std::max(textWidth_, TUI::width(display)));
    line_->updateLayout();
    TUI::center(line_->getNode());
}

void MyStatus::startEdit()
{
    setEditing(true);
    box_->focus();
}

void MyStatus::endEdit(const std::string& text)
{
    setText(text);
    callIfSet(ended_, text);
}

void MyStatus::setEditing(bool editing)
{
    line_->getNode()->setVisible(!editing);
    box_->getEditBox()->setVisible(editing);
}

} // namespace tolvy
