#pragma once

#include "platform/engine/Application.h"

namespace tolvy {

class SceneFactory;

/// The game, as the engine starts it and sends it to the background and back.
class GameApp : public Application {
public:
    /// With no factory it shows the game's own scenes.
    explicit GameApp(SceneFactory* scenes = nullptr) : scenes_(scenes) {}

    void initContextAttributes() override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onScreenResized() override;

private:
    SceneFactory* scenes_;
};

} // namespace tolvy
