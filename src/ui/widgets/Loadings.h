#pragma once

#include "ui/components/LoadingBase.h"

namespace tolvy {

class DialogCommon;

/// Puts a busy overlay over the screen, a node or a dialog; nothing under it can be touched. Locks nest, an unlock ends
/// them all, and an overlay that is never unlocked gives up after 8 seconds. A null node is ignored.
class Loadings {
public:
    /// Null when there is no scene.
    static LoadingBase* lockScreen(bool dim = true);
    static LoadingBase* lockScreenTimeout(float seconds, Callback onTimeout);
    static void unlockScreen();
    static bool isLockingScreen();

    static LoadingBase* lockNode(Node* node);
    static LoadingBase* lockNodeTimeout(Node* node, float seconds, Callback onTimeout);
    static void unlockNode(Node* node);
    static bool isLockingNode(Node* node);

    /// Locks the dialog's body. At the time-out the dialog closes, and a toast says why.
    static LoadingBase* lockDialog(DialogCommon* dialog);
    static void unlockDialog(DialogCommon* dialog);
};

} // namespace tolvy
