#pragma once

#include "ids/Text.h"
#include "ui/chrome/SubScene.h"

namespace tolvy {

/// The place for the publisher's other games; there are none to show.
class PromoteAppScene : public SubScene {
public:
    PromoteAppScene() : SubScene(SceneId::Promotion, Text::PromotionTitle, false, "base_assets/bg_header.png") {}
};

} // namespace tolvy
