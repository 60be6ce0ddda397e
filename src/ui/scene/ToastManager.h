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
    void closeAll();

private:
    TScene* scene_;
    std::vector<Retained<ToastBase>> toasts_;
};

} // namespace tolvy
