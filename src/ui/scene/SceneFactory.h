#pragma once

#include "ui/scene/SceneId.h"

#include <string>

namespace tolvy {

class TScene;

/// Turns a scene id into a new scene.
class SceneFactory {
public:
    virtual ~SceneFactory() = default;
    virtual TScene* create(SceneId /*id*/) { return nullptr; }
    virtual std::string getSceneName(SceneId id) = 0;
    virtual SceneId getDefaultSceneId() = 0;
};

} // namespace tolvy
