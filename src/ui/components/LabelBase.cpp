/*
 * Keeps the whole text in text_ beside what the label shows, so clones and repeated shortenings
 * start from the full string.
 */
#include "ui/components/LabelBase.h"

#include "core/util/Convention.h"
#include "ui/layout/TUI.h"

namespace tolvy {

Label* LabelBase::cloneLabel() const
{
    Label* copy = label()->cloneStyle();
    copy->setText(text_);
    return copy;
}

LabelBase* LabelBase::clone() const
{
    LabelBase* copy = create(cloneLabel());
    copy->setText(text_);
    return copy;
}

void LabelBase::ellipsis(int maxLines)
{
    Convention::setText(label(), text_, maxLines);
}

// When no size fits, the label is left at minSize, the last one tried.
bool LabelBase::fit(float maxWidth, int size, int minSize)
{
    for (; size >= minSize; --size) {
        setFontSize(static_cast<float>(size));
        if (TUI::width(label()) <= maxWidth)
            return true;
    }
    return false;
}

} // namespace tolvy
