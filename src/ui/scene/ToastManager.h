#pragma once

#include "ui/components/ToastBase.h"

namespace tolvy {

class TScene;

/// The toasts of one scene.
class ToastManager {
public:
    explicit ToastManager(TScene* scene);

    /// Shows the toast in place of any other of its name. One without a parent goes on top of the scene's content.
    void add(ToastBase* toast);
    /// Lifts the toasts on the scene's content above what was put there after them, such as a dialog and its mask.
    void raise();
    void closeAll();

private:
    TScene* scene_;
    std::vector<Retained<ToastBase>> toasts_;
};

} // namespace tolvy
