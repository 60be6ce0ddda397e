#pragma once

#include "ui/Words.h"
#include "ui/components/ToastBase.h"

namespace tolvy {

/// A toast that stands for as long as a field holds a character that it may not.
class TypingWarning {
public:
    TypingWarning(std::string pattern, Words message, float seconds);

    /// An empty text passes.
    void check(const std::string& text);
    void hide();

private:
    bool isShowing() const { return toast_ && !toast_->isHidden(); }

    std::string pattern_;
    Words message_;
    float seconds_;
    Retained<ToastBase> toast_;
};

} // namespace tolvy
