#pragma once

#include "ids/Picture.h"
#include "ui/scene/TScene.h"

namespace tolvy {

/// The backdrop and nothing else.
class LoadingScene : public TScene {
public:
    LoadingScene() : TScene(SceneId::Loading) {}

protected:
    void initBackground(Node*) override { setBackground(Picture::Backdrop); }
};

} // namespace tolvy
