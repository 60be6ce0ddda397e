/*
 * Reads a rig from JSON text and computes the value of a track at a given time. Bones are read
 * first, because slots and tracks refer to them by name and are stored with their indices. The
 * reading helpers throw on bad input and parse turns that into an empty result, so a caller gets a
 * complete rig or none.
 */
#include "platform/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tolvy {
namespace {

using Json = nlohmann::json;
using Easing = SkeletonData::Easing;

// The order must match the Channel enum, since a name's position here is cast to its channel;
// kEasings is bound to Easing in the same way.
constexpr std::array<const char*, SkeletonData::ChannelCount> kChannels{"x",      "y",      "rotation",
                                                                        "scaleX", "scaleY", "alpha"};
constexpr std::array kEasings{"linear", "in", "out", "smooth", "overshoot", "step"};
constexpr SkeletonData::Pose kNeutralPose{0, 0, 0, 1, 1, 1};
constexpr float kOvershoot = 1.7f;
/// Bounds the number of loops that one frame can complete.
constexpr float kShortestClip = 0.01f;

float ease(Easing easing, float t)
{
    const float left = 1 - t;
    switch (easing) {
    case Easing::Linear: break;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - left * left;
    case Easing::Smooth: return t * t * (3 - 2 * t);
    // Rises past 1 and settles back: t = 0 gives 0, t = 0.5 gives 1.0875 and t = 1 gives 1.
    case Easing::Overshoot: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    // Holds the earlier key's value until the time of the next key, when valueAt moves on to that
    // one.
    case Easing::Step: return 0;
    }
    return t;
}

template <class List, class Projection = std::identity>
size_t indexOf(const List& list, const std::string& name, Projection projection = {})
{
    const auto found = std::ranges::find(list, name, projection);
    if (found == list.end())
        throw std::out_of_range(name);
    return found - list.begin();
}

size_t boneIndex(const SkeletonData& data, const std::string& name)
{
    return indexOf(data.bones, name, &SkeletonData::Bone::name);
}

SkeletonData::Bone readBone(const SkeletonData& data, const Json& json)
{
    SkeletonData::Bone bone;
    bone.name = json.at("name");
    // Searches the bones read so far, so a parent that is listed later, or a bone naming itself,
    // fails the whole rig. This rules out cycles and keeps parents in front.
    if (json.contains("parent"))
        bone.parent = boneIndex(data, json["parent"]);
    for (size_t channel = 0; channel < kChannels.size(); ++channel)
        bone.rest[channel] = json.value(kChannels[channel], kNeutralPose[channel]);
    return bone;
}

SkeletonData::Slot readSlot(const SkeletonData& data, const Json& json)
{
    return {json.at("name"), boneIndex(data, json.at("bone")), json.value("image", ""),
            Vec2(json.value("x", 0.f), json.value("y", 0.f)), json.value("additive", false)};
}

std::vector<SkeletonData::Key> readKeys(const Json& json)
{
    std::vector<SkeletonData::Key> keys;
    for (const Json& key : json) {
        const auto easing = key.size() > 2 ? static_cast<Easing>(indexOf(kEasings, key.at(2))) : Easing::Linear;
        keys.push_back({key.at(0), key.at(1), easing});
    }
    // Keys of equal time are accepted and make the value jump. An empty list is refused because
    // valueAt reads the first key unchecked.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &SkeletonData::Key::time))
        throw std::invalid_argument("keys");
    return keys;
}

SkeletonData::Clip readClip(const SkeletonData& data, const Json& json)
{
    // A duration of 0 or less becomes the shortest one; Armature subtracts it in a loop that would
    // otherwise not end.
    SkeletonData::Clip clip{std::max(json.at("duration").get<float>(), kShortestClip), json.value("loop", false), {}};
    for (const auto& [bone, channels] : json.at("tracks").items()) {
        for (const auto& [name, keys] : channels.items()) {
            const auto channel = static_cast<SkeletonData::Channel>(indexOf(kChannels, name));
            clip.tracks.push_back({boneIndex(data, bone), channel, readKeys(keys)});
        }
    }
    return clip;
}

} // namespace

float SkeletonData::Track::valueAt(float time) const
{
    // Finds the first key later than the time. With keys 0 at 0 s and 40 at 0.5 s, the latter
    // smooth, time 0.25 is halfway, smooth gives 0.5 and the value is 20.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The next key is strictly later than the time and the last one is not, so the divisor is
    // above 0 even among keys of equal time.
    return last.value + (next->value - last.value) * ease(next->easing, (time - last.time) / (next->time - last.time));
}

std::optional<SkeletonData> SkeletonData::parse(const std::string& text)
{
    try {
        const Json json = Json::parse(text);
        const std::array<float, 4> box = json.at("bounds");
        SkeletonData data;
        data.bounds = {box[0], box[1], box[2], box[3]};
        for (const Json& bone : json.at("bones"))
            data.bones.push_back(readBone(data, bone));
        for (const Json& slot : json.at("slots"))
            data.slots.push_back(readSlot(data, slot));
        for (const auto& [name, clip] : json.at("clips").items())
            data.clips.emplace(name, readClip(data, clip));
        return data;
    } catch (const std::exception&) {
        // Broken JSON, absent required entries, wrong types and unknown names all end here.
        return std::nullopt;
    }
}

} // namespace tolvy
