/*
 * Builds an edit box that acts as its own delegate, so each editing event passes through it before
 * it goes on to the owner set with setDelegate(). Where an event carries text, the text callback
 * hears of it before the owner does.
 */
#include "ui/controls/RGEditBox.h"

#include "ui/components/ComponentBase.h"

namespace tolvy {

RGEditBox* RGEditBox::create(Size size, const PictureName& background, float fontSize, const std::string& placeholder,
                             Color placeholderColor, Color fontColor)
{
    NineSlice* slice = TSprite::scaleSprite(background);
    auto* box = make<RGEditBox>(size == Size() ? slice->getContentSize() : size, slice);
    box->setInputFlag(InputFlag::Sensitive);
    box->setInputMode(InputMode::SingleLine);
    box->setFontColor(fontColor);
    box->updateFontSize(fontSize);
    box->setPlaceholder(placeholder);
    box->setPlaceholderColor(placeholderColor);
    box->setEditDelegate(box);
    return box;
}

void RGEditBox::updateFontSize(float size)
{
    setFontSize(size);
    // With no size of its own the placeholder follows the text's.
    setPlaceholderFontSize(0);
}

void RGEditBox::editBoxEditingDidBegin(EditBox* box)
{
    // The owner may be null. It is a raw pointer, so it must stay alive for as long as it is set
    // here.
    if (owner_)
        owner_->editBoxEditingDidBegin(box);
}

void RGEditBox::editBoxTextChanged(EditBox* box, const std::string& text)
{
    callIfSet(changed_, text);
    if (owner_)
        owner_->editBoxTextChanged(box, text);
}

void RGEditBox::editBoxEditingDidEnd(EditBox* box)
{
    // Runs even if nothing was typed, so the callback can get the same text twice, from the last
    // change and again here.
    callIfSet(changed_, std::string(getText()));
    if (owner_)
        owner_->editBoxEditingDidEnd(box);
}

void RGEditBox::editBoxReturn(EditBox* box)
{
    if (owner_)
        owner_->editBoxReturn(box);
}

} // namespace tolvy
