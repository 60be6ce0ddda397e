// Touches and keys.

#include "ui/layout/TUI.h"
#include "ui/layout/TouchListener.h"
#include "ui/scene/EventListenerManager.h"

namespace tolvy::TUI {
namespace {

constexpr int kAheadOfAllNodes = -9999;

bool hits(Node* node, Touch* touch)
{
    return node->isShown() && isInside(node, touch->location);
}

} // namespace

TouchHandler* onClick(Node* node, std::function<void(Node*)> clicked)
{
    auto* handler = TouchHandler::create();
    handler->swallows = true;
    handler->began = [node](Touch* touch) { return hits(node, touch); };
    handler->ended = [node, clicked = std::move(clicked)](Touch* touch) {
        if (clicked && hits(node, touch))
            clicked(node);
    };
    EventListenerManager::getInstance()->add(node, handler);
    return handler;
}

TouchHandler* onTouchOutside(Node* node, std::function<void()> touched)
{
    return onScreenTouch(node, [touched = std::move(touched)](Vec2, bool inside) {
        if (!inside && touched)
            touched();
        return false;
    });
}

TouchHandler* onScreenTouch(Node* node, std::function<bool(Vec2, bool)> began, std::function<void(Vec2, bool)> ended)
{
    auto* handler = TouchHandler::create();
    handler->began = [weak = Weak(node), began = std::move(began)](Touch* touch) {
        const Retained<Node> held = weak.lock();
        return held && held->isShown() && began && began(touch->location, isInside(held, touch->location));
    };
    handler->ended = guarded(node, [node, ended = std::move(ended)](Touch* touch) {
        if (node->isShown() && ended)
            ended(touch->location, isInside(node, touch->location));
    });
    EventListenerManager::getInstance()->addGlobal(node, handler, kAheadOfAllNodes);
    return handler;
}

TouchHandler* onTouch(Node* node, std::function<void(Node*)> began, std::function<void(Node*, bool)> ended,
                      std::function<void(bool)> moved, std::function<void()> cancelled)
{
    const auto accept = [began = std::move(began)](Node* touched) {
        if (began)
            began(touched);
        return true;
    };
    return TouchListener::create(node, accept, std::move(ended), std::move(moved), std::move(cancelled));
}

KeyHandler* onKey(Node* node, std::function<void(Node*, KeyCode)> pressed)
{
    auto* handler = KeyHandler::create([node, pressed = std::move(pressed)](KeyCode key) {
        pressed(node, key);
        return true;
    });
    EventListenerManager::getInstance()->add(node, handler);
    return handler;
}

} // namespace tolvy::TUI
