/*
 * Tests a text against one pattern and keeps at most one toast up: a failing text raises it unless
 * it is already showing, and a passing text takes it down.
 */
#include "dialogs/account/TypingWarning.h"

#include "core/util/TVal.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {

TypingWarning::TypingWarning(std::string pattern, Words message, float seconds)
    : pattern_(std::move(pattern)), message_(std::move(message)), seconds_(seconds)
{}

void TypingWarning::check(const std::string& text)
{
    TVal field;
    field.match(text, pattern_, message_);
    if (field.isValid())
        hide();
    else if (!isShowing())
        toast_ = Toasts::topFixed(message_, seconds_);
}

void TypingWarning::hide()
{
    if (isShowing())
        toast_->hide();
    toast_.reset();
}

} // namespace tolvy
