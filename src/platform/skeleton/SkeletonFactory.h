#pragma once

#include "platform/engine/graphics/Texture.h"

#include <memory>
#include <string>

namespace tolvy {

struct SkeletonData;

/// The rigs and their pictures, by armature name. Paths are those of readable files. Loading gives false when the file
/// is missing or damaged; a name that is already loaded is not read again.
class SkeletonFactory {
public:
    static bool loadSkeleton(const std::string& armature, const std::string& path);
    /// An atlas is a JSON object that gives each picture's place in the texture: `"name": [x, y, width, height]`.
    static bool loadAtlas(const std::string& armature, const std::string& path, Texture* texture);
    /// Adds the pictures of a list in the same form to the sprite-frame cache, where every armature finds them.
    static bool loadSpriteFrames(const std::string& path, Texture* texture);

    /// Null when it is not loaded.
    static std::shared_ptr<const SkeletonData> findSkeleton(const std::string& armature);
    /// From the armature's atlas, else from the sprite-frame cache; null when neither has it.
    static const SpriteFrame* findImage(const std::string& armature, const std::string& image);
};

} // namespace tolvy
