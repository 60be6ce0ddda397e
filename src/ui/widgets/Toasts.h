#pragma once

#include "ui/Words.h"
#include "ui/components/ToastBase.h"
#include "ui/layout/Align.h"

namespace tolvy {

/// Makes the standard toasts. Their texts are markup, so what a person typed goes through `RichText::encode` first.
class Toasts {
public:
    static constexpr float kUsualSeconds = 4;
    static constexpr float kUntilTouched = 0;
    static constexpr float kUntilHidden = -1;

    /// Shows it on the active scene; null when there is none.
    static ToastBase* add(ToastBase* toast);

    /// A strip that slides in from the edge, and is shown at once. With `followRoot` it stays in sight when the host
    /// shifts the view for its keyboard.
    static ToastBase* top(const Words& text, float seconds = kUsualSeconds, const std::string& name = {},
                          bool followRoot = false);
    static ToastBase* topFixed(const Words& text, float seconds, const std::string& name = {})
    {
        return top(text, seconds, name, true);
    }
    /// The answer to what the player asked, a refusal say, told as a top toast wherever they are when it comes, or on
    /// the next scene where notices show (`SceneManager::addPendingAction`).
    static void answer(const Words& text);
    static ToastBase* bottom(const Words& text, float seconds = kUsualSeconds, const std::string& name = {});
    /// Shows nothing.
    static ToastBase* center(const Words&, Vec2, float = 0, const std::string& = {}) { return nullptr; }

    // The caller places these and hands them to `add`.
    /// A strip as wide as the screen, or as `width` when that is given.
    static ToastGeneric* createSideToast(const Words& text, float seconds, const std::string& name = {},
                                         float width = 0);
    static ToastGeneric* tip(const Words& text, float seconds, const std::string& name = {});
    /// A speech bubble for a seat on that side of the table.
    static ToastGeneric* gameChat(const Words& text, Align side, float seconds, const std::string& name = {});
};

} // namespace tolvy
