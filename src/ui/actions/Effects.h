#pragma once

#include "platform/engine/actions/Actions.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {

class TDialog;

/// The game's stock animations. Points count from the parent's top-left corner; offsets run up, as in the engine.
class Effects {
public:
    using NodeCallback = std::function<void(Node*)>;

    static constexpr float kDialogSeconds = 0.2f;

    /// The easing of nearly every move: quick at first, then settling.
    static Easing settle() { return ease::in(0.37f); }

    static void run(Node* node, Action* action, bool reverse = false, NodeCallback done = {});
    static void stopAll(Node* node) { node->stopAllActions(); }

    /// Brings the node's top-left corner to the point.
    static Tween* createMoveTo(Node* node, Vec2 point, float seconds);
    static void moveTo(Node* node, Vec2 point, float seconds, bool reverse = false);
    static void moveBy(Node* node, Vec2 offset, float seconds, bool reverse = false);
    static void slideUp(Node* node, float distance, float seconds, bool reverse = false);
    static void fadeIn(Node* node, float seconds, uint8_t fromOpacity, bool reverse = false);
    static void shiftIn(Node* node, float seconds, float dx, bool reverse = false);
    static void swrinkIn(Node* node, float seconds, float fromScale, bool reverse = false);
    static void swrinkOut(Node* node, float seconds, float toScale, bool reverse = false);
    /// Always takes the same time.
    static void flipCard(Node* card, float seconds);

    static void openDialog(TDialog* dialog, float seconds, NodeCallback opened = {});
    static void closeDialog(TDialog* dialog, float seconds, Callback closed = {});
};

/// The particle effects.
class Particle {
public:
    /// Bursts at random places over the node for that long; `done` follows a second after the last.
    static void Firework(Node* node, float seconds, Callback done);
};

} // namespace tolvy
