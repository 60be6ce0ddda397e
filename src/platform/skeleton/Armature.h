#pragma once

#include "platform/engine/scene/Node.h"
#include "platform/skeleton/SkeletonData.h"

namespace tolvy {

/// Plays the clips of a rig that `SkeletonFactory` has loaded. The node has no size: its position is the rig's origin.
/// Events come on a later frame than the play, never after a stop, and may start another clip or remove the node.
class Armature : public Node {
public:
    /// Null when no skeleton of that name is loaded.
    static Armature* create(const std::string& name);

    /// Builds the rig, in its rest pose; call it once. A slot whose picture is missing stays empty.
    bool initWithSkeleton(const std::string& name);

    /// Plays the clip from its start, once or for ever as its data says. False, and no change, for an unknown name.
    bool gotoAndPlay(const std::string& clip);
    /// Shows the start of the clip and holds it.
    bool gotoAndStop(const std::string& clip);
    bool isPlaying() const { return playing_; }
    /// Empty before the first play.
    const std::string& getClipName() const { return clipName_; }

    /// Called at the end of a clip that plays once.
    void setCompleteListener(std::function<void()> listener) { onComplete_ = std::move(listener); }
    /// Called at the end of each round of a clip that loops.
    void setLoopListener(std::function<void()> listener) { onLoop_ = std::move(listener); }

    /// The node that shows a slot; it takes children, which move and fade with it. Null for an unknown name.
    Node* getSlotDisplay(const std::string& slot) const;
    /// The room that the rig takes, around its origin; the same whatever plays.
    Rect getInnerBoundingBox() const { return data_ ? data_->bounds : Rect(); }

    void onEnter() override;
    void update(float seconds) override;

private:
    bool start(const std::string& clip, bool playing);
    void pose();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Retained<Node>> bones_;
    std::map<std::string, Retained<Node>> displays_;

    const SkeletonData::Clip* clip_ = nullptr;
    std::string clipName_;
    float time_ = 0;
    bool playing_ = false;
    /// Counts the plays and stops, so that a frame notices when a listener has changed the clip.
    unsigned starts_ = 0;
    std::function<void()> onComplete_;
    std::function<void()> onLoop_;
};

} // namespace tolvy
