/*
 * Wraps a DBAnim in a node sized to it and passes playback calls on. The calls do nothing when the
 * animation could not be built, and play, loop and stop put the default clip in place of an empty
 * name.
 */
#include "ui/actions/DBNode.h"

#include "ui/actions/DBAnim.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

// For a box 200 wide, 0.5 gives 100 and -1 gives -200, while 30 stays 30. Exactly 1 is still a
// share: the whole width.
float lengthOf(float offset, float whole)
{
    return std::abs(offset) <= 1 ? offset * whole : offset;
}

} // namespace

DBNode* DBNode::create(const std::string& directory, const std::string& armature, Vec2 offset)
{
    return make<DBNode>(directory, armature, offset);
}

DBNode* DBNode::create(const std::string& directory, const std::string& armature, const std::string& defaultClip,
                       bool autoplay, Vec2 offset)
{
    DBNode* node = create(directory, armature, offset);
    // Must be set before play, which is called without a name and falls back on it.
    node->defaultClip_ = defaultClip;
    if (autoplay)
        node->play();
    return node;
}

DBNode::DBNode(const std::string& directory, const std::string& armature, Vec2 offset)
    : animation_(DBAnim::create(directory, armature)), directory_(directory), armature_(armature), offset_(offset)
{
    if (!animation_)
        return;
    const Size box = animation_->getInnerBoundingBox().size;
    Node::setContentSize(box);
    setCascadeOpacity(true);
    TUI::border(this, Color::Red);
    TUI::center(this);
    addChild(animation_);
    TUI::center(animation_, {lengthOf(offset.x, box.width), lengthOf(offset.y, box.height)});
}

// Defined here because the header only declares DBAnim, and releasing it needs the full type.
DBNode::~DBNode() = default;

void DBNode::play(const std::string& clip)
{
    if (animation_)
        animation_->play(clip.empty() ? defaultClip_ : clip);
}

void DBNode::loop(const std::string& clip, int times, Callback done)
{
    if (animation_)
        animation_->loop(clip.empty() ? defaultClip_ : clip, times, std::move(done));
}

void DBNode::stop(const std::string& clip)
{
    if (animation_)
        animation_->stop(clip.empty() ? defaultClip_ : clip);
}

void DBNode::onCompleted(Callback completed)
{
    if (animation_)
        animation_->onCompleted(std::move(completed));
}

Node* DBNode::getNodeBySlotName(const std::string& name) const
{
    return animation_ ? animation_->getSlotDisplay(name) : nullptr;
}

} // namespace tolvy
