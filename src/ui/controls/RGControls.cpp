/*
 * Implements touchable controls that are nodes themselves: a button, a check box, a label and a
 * date picker. A touch first passes RGController's test of enabled state, box and listener; its
 * end is then reported as a touch or, outside the box, as a cancel. The button and the check box
 * override these steps to update their own state around the report, and recompute their look after
 * each change. The date picker draws nothing here, but steers the host's picker as it enters,
 * leaves or changes visibility.
 */
#include "ui/controls/RGControls.h"

#include "host/bridges/RGDatePickerImpl.h"
#include "ids/FileName.h"
#include "ids/Picture.h"
#include "platform/engine/Director.h"
#include "platform/engine/widgets/TableScrollView.h"
#include "ui/controls/RGUtility.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

// Shares of the control's height.
constexpr float kCaptionMargin = 0.3f;
constexpr float kCheckLabelSize = 0.7f;

Sprite* pictureOr(const PictureName& name, Picture usual)
{
    return TSprite::sprite(name.path.empty() ? usual : name);
}

} // namespace

RGController::RGController()
{
    setIgnoresAnchor(false);
    auto* touches = TouchHandler::create();
    touches->swallows = true;
    touches->began = std::bind_front(&RGController::onTouchBegan, this);
    touches->ended = std::bind_front(&RGController::onTouchEnded, this);
    touches->cancelled = std::bind_front(&RGController::onTouchCancelled, this);
    addListener(touches);
}

bool RGController::onTouchBegan(Touch* touch)
{
    // A disabled control refuses before the listener is asked. Without a listener the touch is
    // still taken.
    return enabled_ && RGTouchableUtil::isTouchOn(this, touch) && (!listener_ || listener_->beforeTouch(this, touch));
}

void RGController::onTouchEnded(Touch* touch)
{
    if (!RGTouchableUtil::isTouchOn(this, touch))
        onTouchCancelled(touch);
    else if (listener_)
        listener_->onTouch(this, touch);
}

void RGController::onTouchCancelled(Touch* touch)
{
    if (listener_)
        listener_->onTouchCancelled(this, touch);
}

RGButton* RGButton::create(const std::string& caption, const PictureName& normal, const PictureName& selected,
                           const PictureName& disabled, float fontSize)
{
    Sprite* face = pictureOr(normal, Picture::DefaultButton);
    // A face 80 high gives a font size of 40 when none is asked for.
    Label* label =
        Label::withFontFile(caption, fontSize > 0 ? fontSize : TUI::height(face) / 2, R::text(FileName::ButtonFont));
    return create(label, face, pictureOr(selected, Picture::DefaultButtonSelected),
                  pictureOr(disabled, Picture::DefaultButtonDisabled));
}

RGButton::RGButton(Label* caption, Node* normal, Node* selected, Node* disabled) : pictures_{normal, selected, disabled}
{
    Node::setContentSize(TUI::fullSize(normal));
    for (Node* picture : pictures_) {
        addChild(picture);
        if (picture)
            TUI::alignBottomLeft(picture);
    }
    if (caption)
        setCaption(caption);
    // Comes after the caption is set, so that the caption gets its colour too.
    adjustLayout();
}

void RGButton::setEnabled(bool enabled)
{
    RGController::setEnabled(enabled);
    adjustLayout();
}

void RGButton::setSelected(bool selected)
{
    selected_ = selected;
    adjustLayout();
}

void RGButton::setTextColor(Color normal, Color selected, Color disabled)
{
    textColors_ = {normal, selected, disabled};
    adjustLayout();
}

void RGButton::setCaption(Label* caption)
{
    TUI::remove(std::exchange(caption_, caption));
    const float margin = kCaptionMargin * getHeight();
    // The caption shrinks but isn't enlarged beyond its own scale. On an unscaled button of 200 by
    // 60 the margin is 18, so a caption of full size 364 by 30 at scale 1 gets the least of 1, 0.5
    // and 1.4, which is 0.5.
    if (const Size size = TUI::fullSize(caption); !size.isEmpty())
        caption->setScale(
            std::min({caption->getScaleX(), (getWidth() - margin) / size.width, (getHeight() - margin) / size.height}));
    caption->setAnchor({0.5f, 0.5f});
    caption->setPosition(getContentSize().center());
    addChild(caption, 1);
}

void RGButton::adjustLayout()
{
    // Disabled wins over selected. The index serves both pictures_ and textColors_, which must
    // keep the same order.
    const size_t look = !isEnabled() ? 2 : selected_ ? 1 : 0;
    std::ranges::for_each(pictures_, TUI::hide);
    // A look without a picture falls back to the normal one.
    TUI::show(pictures_[look] ? pictures_[look] : pictures_[0]);
    if (caption_)
        caption_->setColor(textColors_[look]);
}

bool RGButton::onTouchBegan(Touch* touch)
{
    if (!RGController::onTouchBegan(touch))
        return false;
    // Kept for a cancel, which has to bring back the state from before the press.
    selectedBeforeTouch_ = selected_;
    setSelected(true);
    return true;
}

void RGButton::onTouchEnded(Touch* touch)
{
    // Happens before the report, so a listener that selects the button in onTouch has the last
    // word. When the touch ends outside, the base class calls onTouchCancelled, which then
    // restores the earlier state.
    setSelected(false);
    RGController::onTouchEnded(touch);
}

void RGButton::onTouchCancelled(Touch* touch)
{
    setSelected(selectedBeforeTouch_);
    RGController::onTouchCancelled(touch);
}

RGCheckBox* RGCheckBox::create(Sprite* checked, Sprite* unchecked, Node* label, float spacing, RGCheckboxLayout layout)
{
    auto* box = make<RGCheckBox>();
    box->spacing_ = spacing;
    box->layout_ = layout;
    box->addChild(box->checkedPicture_ = checked);
    box->addChild(box->uncheckedPicture_ = unchecked);
    // Must come after both pictures are in place: it lays out the box, and that uses both of them.
    box->setLabelNode(label);
    return box;
}

RGCheckBox* RGCheckBox::create(const PictureName& checked, const PictureName& unchecked, const std::string& label,
                               float fontSize, float spacing, RGCheckboxLayout layout)
{
    Sprite* on = TSprite::sprite(checked);
    // A picture 40 high gives a font size of 28 by default.
    Label* words =
        label.empty() ? nullptr : Label::create(label, fontSize > 0 ? fontSize : kCheckLabelSize * TUI::height(on));
    return create(on, TSprite::sprite(unchecked), words, spacing, layout);
}

void RGCheckBox::replace(Retained<Node>& part, Node* replacement)
{
    TUI::remove(std::exchange(part, replacement));
    addChild(replacement);
    layOut();
}

// Sizes the control around picture, gap and label, and places the parts by offsets. With pictures
// of 40 by 40, a label of 100 by 20 and spacing -1, the gap is 10 and the control 150 by 40. With
// the label on the right the pictures go to -55 and the label to 25; on the left the signs swap.
void RGCheckBox::layOut()
{
    // The larger of the two pictures counts, so that checking doesn't change the control's size.
    const Size box(std::max(TUI::fullWidth(checkedPicture_), TUI::fullWidth(uncheckedPicture_)),
                   std::max(TUI::fullHeight(checkedPicture_), TUI::fullHeight(uncheckedPicture_)));
    const Size label = label_ ? TUI::fullSize(label_) : Size();
    const float gap = !label_ ? 0 : spacing_ < 0 ? label.height / 2 : spacing_;
    setContentSize({box.width + gap + label.width, std::max(box.height, label.height)});

    const float side = layout_ == RGCheckboxLayout::LabelLeft ? -1 : 1;
    for (Node* picture : {checkedPicture_, uncheckedPicture_})
        TUI::center(picture, {-side * (gap + label.width) / 2, 0});
    if (label_)
        TUI::center(label_, {side * (gap + box.width) / 2, 0});
    checkedPicture_->setVisible(checked_);
    uncheckedPicture_->setVisible(!checked_);
}

void RGCheckBox::onTouchEnded(Touch* touch)
{
    // Toggles before the report, so the listener reads the new state. A read-only box still
    // reports its touches, and one that ends outside leaves the check as it is.
    if (!readOnly_ && RGTouchableUtil::isTouchOn(this, touch))
        setChecked(!checked_);
    RGController::onTouchEnded(touch);
}

RGLabelTTF* RGLabelTTF::create(const std::string& text, const std::string& font, float size, Size dimensions,
                               TextAlign align, TextVAlign vAlign)
{
    auto* label = make<RGLabelTTF>();
    label->setText(text);
    label->setFontName(font);
    label->setFontSize(size);
    label->setDimensions(dimensions);
    label->setAlignment(align, vAlign);

    auto* touches = TouchHandler::create();
    touches->swallows = true;
    touches->began = [label](Touch* touch) {
        // Without a listener the touch is refused, and so isn't swallowed.
        return label->listener_ && RGTouchableUtil::isTouchOn(label, touch) &&
               label->listener_->beforeTouch(label, touch);
    };
    // Unlike RGController, this reports onTouch wherever the finger lifts.
    touches->ended = [label](Touch* touch) {
        if (label->listener_)
            label->listener_->onTouch(label, touch);
    };
    label->addListener(touches);
    return label;
}

void RGLabelTTF::setScrollEnabled(bool enabled)
{
    // An existing view is removed in either case. Enabling again makes a fresh one of the label's
    // present size.
    TUI::remove(std::exchange(scrollView_, enabled ? TableScrollView::create(getContentSize()) : nullptr));
    addChild(scrollView_);
}

RGDatePicker* RGDatePicker::create(Size size)
{
    auto* picker = make<RGDatePicker>();
    picker->setContentSize(size);
    return picker;
}

void RGDatePicker::setDate(const std::string& date, const std::string& format)
{
    // The call names no control, so all date pickers share the host's one date.
    RGDatePickerImpl::setDate(date, format);
}

std::string RGDatePicker::getDate(const std::string& format) const
{
    return RGDatePickerImpl::getDate(format);
}

void RGDatePicker::setVisible(bool visible)
{
    RGController::setVisible(visible);
    // Off screen only the node's own flag changes; onEnter passes it on to the host later.
    RGDatePickerImpl::setVisible(visible && isRunning());
}

void RGDatePicker::onEnter()
{
    RGController::onEnter();
    const auto pixels = [](float units) { return static_cast<int>(units * Director::getInstance()->getViewScale()); };
    const Rect box = getWorldBox();
    // The vertical position is turned round to count from the top: on a screen 640 high, a box
    // whose upper edge is at 500 starts at 140 units, or 280 pixels at a view scale of 2.
    RGDatePickerImpl::setViewRect(pixels(box.minX()), pixels(TUI::screenHeight() - box.maxY()), pixels(box.size.width),
                                  pixels(box.size.height));
    RGDatePickerImpl::setVisible(isVisible());
}

void RGDatePicker::onExit()
{
    // Tells just the host, so the node's own flag survives and a later onEnter shows the picker
    // again.
    RGDatePickerImpl::setVisible(false);
    RGController::onExit();
}

} // namespace tolvy
