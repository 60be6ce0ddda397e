#pragma once

#include "ui/scene/SceneFactory.h"

namespace tolvy {

/// The game's scenes, by id. An id without a scene of its own gives the login scene.
class Scenes : public SceneFactory {
public:
    static std::string getName(SceneId id);

    TScene* create(SceneId id) override;
    std::string getSceneName(SceneId id) override { return getName(id); }
    SceneId getDefaultSceneId() override { return SceneId::Login; }
};

} // namespace tolvy
