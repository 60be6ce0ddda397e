#pragma once

#include "ui/dialog/TDialog.h"

namespace tolvy {

class TScene;

/// The open dialogs of one scene, oldest first. Only the newest shows.
class DialogManager {
public:
    explicit DialogManager(TScene* scene) : scene_(scene) {}

    const std::vector<Retained<TDialog>>& getDialogs() const { return dialogs_; }
    int count() const { return static_cast<int>(dialogs_.size()); }
    bool stillShowedDialog() const { return !dialogs_.empty(); }
    /// The newest that is not closing, or null.
    TDialog* getActiveDialog() const;

    void open(TDialog* dialog);
    /// The back key: dismisses the active dialog if it can be. False when there is none.
    bool closeActive();
    void onDialogClosed(TDialog* dialog);
    void forceCloseAll();
    /// Forgets the dialogs without closing them.
    void removeAll() { dialogs_.clear(); }
    void hideAll();
    void hideAllSubs() { hideAll(); }

private:
    TScene* scene_;
    std::vector<Retained<TDialog>> dialogs_;
    int opened_ = 0;
};

} // namespace tolvy
