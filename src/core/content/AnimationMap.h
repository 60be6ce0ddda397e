#pragma once

#include "core/content/Animation.h"
#include "platform/engine/base/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace tolvy {

class DBNode;

/// Where a skeletal animation lies, and the clips that it has.
struct AnimationData {
    Animation id;
    std::string folder;
    std::string armature;
    std::vector<std::string> clips;
    Vec2 offset;

    /// A new node set to the clip; the empty name means the first one.
    DBNode* create(const std::string& clip = {}, bool autoPlay = true) const;
};

/// The catalogue of skeletal animations.
class AnimationMap {
public:
    static AnimationMap* getInstance();

    /// Null for an id without an entry.
    const AnimationData* get(Animation id) const;
    const std::map<Animation, AnimationData>& getAll() const { return animations_; }

private:
    AnimationMap();

    std::map<Animation, AnimationData> animations_;
};

} // namespace tolvy
