#pragma once

#include "ui/scene/TScene.h"

namespace tolvy {

class DBNode;
struct AnimationData;

/// Previews the catalogue of skeletal animations: two buttons step through the entries, and a tap through the clips.
class AnimationScene : public TScene {
public:
    AnimationScene();

protected:
    void initBackground(Node* background) override;
    void initContent(Node* content) override;

private:
    void addStepButton(const std::string& name, Text text, Align corner, int step);
    void loadAnimation();
    void addSampleAmount();
    void playClip();

    std::vector<const AnimationData*> entries_;
    int entryIndex_ = 0;
    size_t clipIndex_ = 0;
    Retained<DBNode> animation_;
    Retained<Label> caption_;
};

} // namespace tolvy
