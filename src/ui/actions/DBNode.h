#pragma once

#include "ui/components/ComponentBase.h"

namespace tolvy {

class DBAnim;

/// A skeletal animation in a node of its size. When the animation is missing the node is empty: it has no size and
/// ignores what it is told. An empty clip name means the default clip.
class DBNode : public Node {
public:
    /// The offset moves the animation from the middle, y down; a component from -1 to 1 is a share of the box.
    static DBNode* create(const std::string& directory, const std::string& armature, Vec2 offset = {});
    static DBNode* create(const std::string& directory, const std::string& armature, const std::string& defaultClip,
                          bool autoplay, Vec2 offset = {});
    DBNode(const std::string& directory, const std::string& armature, Vec2 offset);
    ~DBNode() override;

    DBNode* clone() const { return create(directory_, armature_, offset_); }
    /// Null when the animation is missing.
    DBAnim* getAnimation() const { return animation_; }

    void play(const std::string& clip = {});
    /// Plays on, and calls back when the loops since the last `play` reach that number.
    void loop(const std::string& clip, int times, Callback done);
    /// Rests on the clip's first frame.
    void stop(const std::string& clip = {});
    /// Called each time a clip that does not loop has ended.
    void onCompleted(Callback completed);
    /// Null when there is no such slot.
    Node* getNodeBySlotName(const std::string& name) const;

private:
    Retained<DBAnim> animation_;
    std::string defaultClip_;
    std::string directory_;
    std::string armature_;
    Vec2 offset_;
};

} // namespace tolvy
