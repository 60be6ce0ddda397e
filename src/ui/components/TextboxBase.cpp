#include "ui/components/TextboxBase.h"

#include "core/util/Utf8.h"
#include "ui/controls/RGEditBox.h"

namespace tolvy {

TextboxBase::TextboxBase(Node* node, EditBox* box) : ComponentBase(node), box_(box)
{
    // The box only points at its delegate, and may outlive the node around it.
    box->keep(this);
    if (auto* own = dynamic_cast<RGEditBox*>(box))
        own->setDelegate(this);
    else
        box->setEditDelegate(this);
}

void TextboxBase::val(const std::string& text)
{
    if (!box_)
        return;
    const int limit = box_->getMaxLength();
    if (limit <= 0)
        box_->setText(text);
    else if (box_->getLengthUnit() == LengthUnit::Bytes)
        box_->setText(utf8Cut(text, limit));
    else
        box_->setText(shorten(text, limit));
}

void TextboxBase::letGo()
{
    changed_ = returned_ = nullptr;
    began_ = nullptr;
}

} // namespace tolvy
