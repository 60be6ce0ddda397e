#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tolvy {

struct AvatarData;
class Ref;

/// A scene or dialog derives from this to hear of changes to the player, with the new values. Nobody subscribes: each
/// change goes to the active scene and then to its open dialogs.
class GlobalEvents {
public:
    virtual ~GlobalEvents() = default;

    virtual void onGoldChanged(int64_t /*gold*/) {}
    virtual void onCoinChanged(int /*coin*/) {}
    virtual void onChargedCoinChanged(int /*chargedCoin*/) {}
    virtual void onNameChanged(const std::string& /*name*/) {}
    virtual void onVipLevelChanged(int /*level*/) {}
    virtual void onAvatarChanged(AvatarData* /*avatar*/) {}
    virtual void onLogAdded(const std::string& /*line*/) {}

    static void raiseGoldChanged(int64_t gold);
    static void raiseCoinChanged(int coin);
    static void raiseChargedCoinChanged(int chargedCoin);
    static void raiseNameChanged(const std::string& name);
    static void raiseVipLevelChanged(int level);
    static void raiseAvatarChanged(AvatarData* avatar);
    static void raiseLogAdded(const std::string& line);

    static std::vector<GlobalEvents*> getTargets();

    /// Gives the active scene followed by its open dialogs, whether they listen or not.
    static inline std::function<std::vector<Ref*>()> findOnScreen;
};

} // namespace tolvy
