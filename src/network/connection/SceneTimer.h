#pragma once

#include "ids/Key.h"

#include <functional>

namespace tolvy {

/// A keyed timer on the active scene, so it ends with that scene. Without a scene it does nothing. Starting one that
/// is running only changes its interval.
class SceneTimer {
public:
    constexpr explicit SceneTimer(Key key) : key_(key) {}

    void repeat(float seconds, std::function<void()> callback) const;
    void once(float seconds, std::function<void()> callback) const;
    void cancel() const;

private:
    Key key_;
};

} // namespace tolvy
