/*
 * Routes touches, keys, wheel turns and named events to listeners, from one shared state that
 * holds the prioritised listeners and the fingers that are down. Most events take an ordered
 * snapshot of the listeners and check `isListening` just before each call, because an earlier
 * callback may have changed things. A touch is offered around only when it begins; the handlers
 * that accept it are the ones told of its moves and its end. A move or an end for an id that is
 * not down is ignored.
 */
#include "platform/engine/input/EventDispatcher.h"

#include "platform/engine/Director.h"

#include <algorithm>
#include <map>

namespace tolvy {
namespace {

struct Finger {
    Touch touch;
    std::vector<Retained<TouchHandler>> claimers;
};

struct State {
    std::vector<Retained<Listener>> byPriority;
    // Shared, so that a finger outlives its entry when a callback ends or cancels the touch that
    // is being handed out.
    std::map<int, std::shared_ptr<Finger>> fingers;
    uint64_t touchCount = 0;
};

State& state()
{
    // Never freed, so it stays usable while static objects are destroyed at exit.
    static auto* shared = new State;
    return *shared;
}

void collectInDrawingOrder(const Node* node, std::vector<Listener*>& listeners)
{
    // Needs the children sorted by z-order, as the first loop stops at the first one that is not
    // negative. Children at -1, 0 and 2 give: -1, the node itself, 0, 2.
    const auto& children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        collectInDrawingOrder(*child, listeners);
    // Backwards, because the whole list is turned round: of one node's listeners the oldest comes first.
    listeners.insert(listeners.end(), node->getListeners().rbegin(), node->getListeners().rend());
    for (; child != children.end(); ++child)
        collectInDrawingOrder(*child, listeners);
}

/// The listener's node, and the callback itself, stay alive while it runs.
template <class Callback, class... Args>
auto call(const Listener* listener, Callback callback, Args... args)
{
    const Retained<Node> held = listener->getNode();
    // An unset callback yields a default value, so an unset `began` claims no touch and an unset
    // `pressed` lets the key go on.
    return callback ? callback(args...) : typename Callback::result_type();
}

void moveTo(Touch& touch, Vec2 location)
{
    touch.previous = std::exchange(touch.location, location);
}

void cancel(Finger& finger)
{
    for (TouchHandler* claimer : finger.claimers) {
        if (claimer->getNode() || claimer->isListening())
            call(claimer, claimer->cancelled, &finger.touch);
    }
}

std::shared_ptr<Finger> lift(int id)
{
    // Taken out of the map before any callback runs, so that a callback cannot end or cancel the
    // same touch again.
    auto entry = state().fingers.extract(id);
    return entry ? entry.mapped() : nullptr;
}

} // namespace

void EventDispatcher::add(Listener* listener, int priority)
{
    listener->priority_ = priority;
    listener->bound_ = true;
    auto& listeners = state().byPriority;
    // Goes in before the first greater priority, so equals keep the order in which they were
    // added: a new 0 among -1, 0, 5 lands just before the 5.
    listeners.emplace(std::ranges::find_if(listeners, [&](Listener* other) { return other->priority_ > priority; }),
                      listener);
}

void EventDispatcher::forget(Listener* listener)
{
    std::erase(state().byPriority, listener);
}

template <class Kind>
std::vector<Retained<Kind>> EventDispatcher::inOrder()
{
    std::vector<Listener*> ofNodes;
    if (const Node* scene = Director::getInstance()->getRunningScene())
        collectInDrawingOrder(scene, ofNodes);

    std::vector<Listener*> all(state().byPriority.begin(), state().byPriority.end());
    // With priorities -2, 0 and 3, and node listeners collected as A, B, the order becomes -2, B,
    // A, 0, 3.
    all.insert(std::ranges::find_if(all, [](Listener* listener) { return listener->priority_ >= 0; }), ofNodes.rbegin(),
               ofNodes.rend());

    // Retained, so that a callback that removes a later listener does not leave a dangling pointer
    // in the list being walked.
    std::vector<Retained<Kind>> wanted;
    for (Listener* listener : all) {
        if (auto* ofKind = dynamic_cast<Kind*>(listener))
            wanted.emplace_back(ofKind);
    }
    return wanted;
}

void EventDispatcher::raise(const std::string& name, const std::any& data)
{
    for (CustomEventHandler* handler : inOrder<CustomEventHandler>()) {
        if (handler->isListening() && handler->name == name)
            call(handler, handler->raised, std::cref(data));
    }
}

void EventDispatcher::touchBegan(int id, Vec2 location)
{
    // An id that begins again without having ended has its old claimers cancelled first.
    if (const auto stale = lift(id))
        cancel(*stale);
    const auto finger = std::make_shared<Finger>(Finger{{id, ++state().touchCount, location, location, location}});
    // Registered before the handlers are asked, so that `claimersOf` already works inside `began`.
    state().fingers[id] = finger;
    for (TouchHandler* handler : inOrder<TouchHandler>()) {
        if (!handler->isListening() || !call(handler, handler->began, &finger->touch))
            continue;
        finger->claimers.emplace_back(handler);
        // Handlers further back never hear of the touch, but those that claimed it earlier without
        // swallowing keep it.
        if (handler->swallows)
            break;
    }
}

void EventDispatcher::touchMoved(int id, Vec2 location)
{
    const auto found = state().fingers.find(id);
    if (found == state().fingers.end())
        return;
    const auto finger = found->second;
    moveTo(finger->touch, location);
    for (TouchHandler* claimer : finger->claimers) {
        if (claimer->isListening())
            call(claimer, claimer->moved, &finger->touch);
    }
}

void EventDispatcher::touchEnded(int id, Vec2 location)
{
    const auto finger = lift(id);
    if (!finger)
        return;
    moveTo(finger->touch, location);
    for (TouchHandler* claimer : finger->claimers) {
        // A node that left the scene in mid-touch must not go on thinking that it is held.
        if (claimer->isListening())
            call(claimer, claimer->ended, &finger->touch);
        else if (claimer->getNode())
            call(claimer, claimer->cancelled, &finger->touch);
    }
}

void EventDispatcher::cancelTouches()
{
    // The map is emptied first, so a touch that begins inside a `cancelled` callback is kept for
    // later.
    for (const auto& entry : std::exchange(state().fingers, {}))
        cancel(*entry.second);
}

void EventDispatcher::keyPressed(KeyCode key)
{
    for (KeyHandler* handler : inOrder<KeyHandler>()) {
        if (handler->isListening() && call(handler, handler->pressed, key))
            break;
    }
}

void EventDispatcher::wheelTurned(Vec2 location, Vec2 distance)
{
    // Asking the touch listeners would press things. So a node in front counts as a cover when it swallows touches,
    // lies under the pointer, and is not part of what would scroll.
    std::vector<const Node*> covers;
    for (Listener* listener : inOrder<Listener>()) {
        const Node* node = listener->getNode();
        if (!listener->isListening() || !node || !node->isShown())
            continue;
        if (auto* wheel = dynamic_cast<WheelHandler*>(listener)) {
            // A swallowing button inside a scrolling list does not block that list, but a
            // swallowing panel in front of it and outside it does.
            const bool isCovered = std::ranges::any_of(covers, [&](auto* cover) { return !cover->isWithin(node); });
            if (!isCovered && call(wheel, wheel->turned, location, distance))
                return;
        } else if (auto* touches = dynamic_cast<TouchHandler*>(listener)) {
            if (touches->swallows && node->containsWorldPoint(location))
                covers.push_back(node);
        }
    }
}

std::vector<TouchHandler*> EventDispatcher::claimersOf(int id)
{
    const auto found = state().fingers.find(id);
    if (found == state().fingers.end())
        return {};
    // Plain pointers, which do not keep the handlers alive once the finger lets go of them.
    return {found->second->claimers.begin(), found->second->claimers.end()};
}

} // namespace tolvy
