/*
 * Builds a node tree from a loaded skeleton and moves it through the current clip. Bones become
 * nested nodes and slots become sprites on them. Starting a clip resets the time and poses the rig
 * at once; after that update advances the time, poses and tells the listeners. The current clip is
 * a pointer into the shared skeleton data, which the armature holds on to.
 */
#include "platform/skeleton/Armature.h"

#include "platform/engine/nodes/Sprite.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <algorithm>

namespace tolvy {
namespace {

template <class T>
T* cascading(T* node)
{
    node->setCascadeColor(true);
    node->setCascadeOpacity(true);
    return node;
}

void setChannel(Node& bone, SkeletonData::Channel channel, float value)
{
    switch (channel) {
    case SkeletonData::X: return bone.setPositionX(value);
    case SkeletonData::Y: return bone.setPositionY(value);
    case SkeletonData::Rotation: return bone.setRotation(value);
    case SkeletonData::ScaleX: return bone.setScaleX(value);
    case SkeletonData::ScaleY: return bone.setScaleY(value);
    case SkeletonData::Alpha:
        // Easing can overshoot the range, so the value is clamped before the cast: 1.09 gives 255
        // and 0.5 gives 128. A bone whose opacity rounds to 0 is hidden altogether.
        bone.setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255)));
        return bone.setVisible(bone.getOpacity() > 0);
    case SkeletonData::ChannelCount: return;
    }
}

/// Takes a copy, since a listener may replace itself.
void notify(std::function<void()> listener)
{
    if (listener)
        listener();
}

} // namespace

Armature* Armature::create(const std::string& name)
{
    auto* armature = make<Armature>();
    return armature->initWithSkeleton(name) ? armature : nullptr;
}

bool Armature::initWithSkeleton(const std::string& name)
{
    data_ = SkeletonFactory::findSkeleton(name);
    if (!data_)
        return false;

    cascading(this);
    for (const SkeletonData::Bone& bone : data_->bones) {
        // The index is valid because the data lists parents before their children.
        Node* parent = bone.parent ? bones_[*bone.parent].get() : this;
        parent->addChild(bones_.emplace_back(cascading(Node::create())));
    }
    for (const SkeletonData::Slot& slot : data_->slots) {
        const SpriteFrame* frame = SkeletonFactory::findImage(name, slot.image);
        Sprite* display = cascading(frame ? Sprite::create(*frame) : Sprite::create());
        display->setPosition(slot.position);
        display->setBlend(slot.additive ? Blend::Additive : Blend::Normal);
        // The order of -1 puts the picture behind child bones, although they were added earlier.
        bones_[slot.bone]->addChild(display, -1);
        displays_[slot.name] = display;
    }
    pose();
    return true;
}

bool Armature::gotoAndPlay(const std::string& clip)
{
    return start(clip, true);
}

bool Armature::gotoAndStop(const std::string& clip)
{
    return start(clip, false);
}

Node* Armature::getSlotDisplay(const std::string& slot) const
{
    const auto found = displays_.find(slot);
    return found == displays_.end() ? nullptr : found->second.get();
}

void Armature::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float seconds)
{
    if (!playing_)
        return;
    time_ += seconds;

    if (!clip_->loops && time_ >= clip_->duration) {
        // The time is held at the end, and state and pose are settled before the listener runs. It
        // may start another clip or remove the node, so nothing is touched afterwards.
        time_ = clip_->duration;
        playing_ = false;
        pose();
        return notify(onComplete_);
    }

    // A listener may drop the last other reference to this node, and the loop still reads members
    // after the call.
    const Retained<Armature> alive = this;
    const unsigned starts = starts_;
    // A long frame can finish several rounds: at time 1.2 a clip of 0.5 seconds calls the listener
    // twice and goes on from 0.2.
    while (time_ >= clip_->duration) {
        time_ -= clip_->duration;
        notify(onLoop_);
        // If the listener started a clip, that one has its own time and pose already, and this
        // frame must not alter them.
        if (starts_ != starts || !isRunning())
            return;
    }
    pose();
}

bool Armature::start(const std::string& clip, bool playing)
{
    if (!data_ || !data_->clips.contains(clip))
        return false;
    clip_ = &data_->clips.at(clip);
    clipName_ = clip;
    time_ = 0;
    playing_ = playing;
    // Counts even a restart of the same clip, which comparing clips would miss.
    ++starts_;
    pose();
    // Cleaning up a node that stays in the scene ends its update.
    scheduleUpdate();
    return true;
}

void Armature::pose()
{
    // Rest values go in first, so that channels moved by an earlier clip but absent from this one
    // return to their place.
    for (size_t bone = 0; bone < bones_.size(); ++bone) {
        for (int channel = 0; channel < SkeletonData::ChannelCount; ++channel)
            setChannel(*bones_[bone], static_cast<SkeletonData::Channel>(channel), data_->bones[bone].rest[channel]);
    }
    if (!clip_)
        return;
    for (const SkeletonData::Track& track : clip_->tracks)
        setChannel(*bones_[track.bone], track.channel, track.valueAt(time_));
}

} // namespace tolvy
