/*
 * Announces changes of the player's data to the scene and dialogs on screen. Each raise method
 * hands its value to deliver, which asks findOnScreen for the current objects and calls the
 * handler on those that derive from GlobalEvents.
 */
#include "core/session/GlobalEvents.h"

#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "platform/engine/base/Ref.h"

namespace tolvy {
namespace {

std::vector<Ref*> onScreen()
{
    // Until findOnScreen is set, events reach nobody and cause no error.
    return GlobalEvents::findOnScreen ? GlobalEvents::findOnScreen() : std::vector<Ref*>();
}

/// A listener may close a later one's dialog, so the list holds them weakly. It may also change the value that was
/// announced, which is therefore a copy.
template <class Parameter, class Value>
void deliver(void (GlobalEvents::*handler)(Parameter), Value value)
{
    const std::vector<Ref*> found = onScreen();
    for (const Weak<Ref>& candidate : std::vector<Weak<Ref>>(found.begin(), found.end())) {
        // Keeps the listener alive while its handler runs, even if it closes itself. The result is
        // null if an earlier handler destroyed it, and the cast then skips it.
        const Retained<Ref> held = candidate.lock();
        if (auto* listener = dynamic_cast<GlobalEvents*>(held.get()))
            (listener->*handler)(value);
    }
}

} // namespace

std::vector<GlobalEvents*> GlobalEvents::getTargets()
{
    // These are plain pointers that keep nothing alive, so use them before anything can close a
    // dialog.
    std::vector<GlobalEvents*> targets;
    for (Ref* candidate : onScreen()) {
        if (auto* listener = dynamic_cast<GlobalEvents*>(candidate))
            targets.push_back(listener);
    }
    return targets;
}

void GlobalEvents::raiseGoldChanged(int64_t gold)
{
    debug("GlobalEvents::raiseGoldChanged %s", Formats::number(gold));
    deliver(&GlobalEvents::onGoldChanged, gold);
}

void GlobalEvents::raiseCoinChanged(int coin)
{
    debug("GlobalEvents::raiseCoinChanged %d", coin);
    deliver(&GlobalEvents::onCoinChanged, coin);
}

void GlobalEvents::raiseChargedCoinChanged(int chargedCoin)
{
    debug("GlobalEvents::raiseChargedCoinChanged %d", chargedCoin);
    deliver(&GlobalEvents::onChargedCoinChanged, chargedCoin);
}

void GlobalEvents::raiseNameChanged(const std::string& name)
{
    debug("GlobalEvents::raiseNameChanged %s", name);
    deliver(&GlobalEvents::onNameChanged, name);
}

void GlobalEvents::raiseVipLevelChanged(int level)
{
    debug("GlobalEvents::raiseVipLevelChanged %d", level);
    deliver(&GlobalEvents::onVipLevelChanged, level);
}

void GlobalEvents::raiseAvatarChanged(AvatarData* avatar)
{
    debug("GlobalEvents::raiseAvatarChanged");
    // Only the pointer is copied here, so the avatar must outlive the whole round of handlers.
    deliver(&GlobalEvents::onAvatarChanged, avatar);
}

void GlobalEvents::raiseLogAdded(const std::string& line)
{
    deliver(&GlobalEvents::onLogAdded, line);
}

} // namespace tolvy
