#pragma once

#include "platform/engine/base/Geometry.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolvy {

/// A rig as its file describes it. The file is JSON; y runs upwards, angles are degrees clockwise, times are seconds:
///
///     {"bounds": [-50, -50, 100, 100],
///      "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "x": 20}],
///      "slots": [{"name": "hand", "bone": "arm", "image": "hand", "x": 30, "additive": false}],
///      "clips": {"wave": {"duration": 1, "loop": true,
///                         "tracks": {"arm": {"rotation": [[0, 0], [0.5, 40, "smooth"], [1, 0, "smooth"]]}}}}}
///
/// A key is a time, a value and the easing that leads up to it. What a clip leaves out keeps the bone's own value.
struct SkeletonData {
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, ChannelCount };
    enum class Easing { Linear, In, Out, Smooth, Overshoot, Step };

    using Pose = std::array<float, ChannelCount>;

    struct Bone {
        std::string name;
        /// A parent always comes before its children.
        std::optional<size_t> parent;
        Pose rest{};
    };

    /// A picture centred on a point of a bone. It lies behind the bone's children.
    struct Slot {
        std::string name;
        size_t bone = 0;
        /// Empty for a slot that only marks a place.
        std::string image;
        Vec2 position;
        bool additive = false;
    };

    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::Linear;
    };

    struct Track {
        size_t bone = 0;
        Channel channel = X;
        /// In order of time, and never empty.
        std::vector<Key> keys;

        float valueAt(float time) const;
    };

    struct Clip {
        float duration = 0;
        bool loops = false;
        std::vector<Track> tracks;
    };

    /// Nothing when the text is not a sound rig.
    static std::optional<SkeletonData> parse(const std::string& text);

    Rect bounds;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Clip> clips;
};

} // namespace tolvy
