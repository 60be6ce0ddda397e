/*
 * Turns the ids and literal names of the skeletal animations into plain strings and keeps them in
 * a map for lookup by id. The catalogue is built once, on the first call of getInstance, and that
 * is when R::text is asked for the names. A caller fetches an entry with get, checks it for null
 * and calls create on it, which hands folder, armature, clip and offset to DBNode.
 */
#include "core/content/AnimationMap.h"

#include "core/text/R.h"
#include "ids/Clip.h"
#include "ids/Rig.h"
#include "ui/actions/DBNode.h"

namespace tolvy {
namespace {

constexpr const char* kTableButtonsFolder = "animations/IngameNew";
constexpr const char* kTableButtonsArmature = "Button_luot";
constexpr Vec2 kHostessOffset{0.3f, 30};
constexpr Vec2 kEmoticonOffset{-0.5f, -0.5f};

/// `clips`, followed by every clip from `first` to `last`.
std::vector<Clip> withRun(std::vector<Clip> clips, Clip first, Clip last)
{
    // Both ends belong to the run, so the ids between them must be consecutive. Emoticon lists
    // four clips and adds Five to Twenty, which makes 4 + 16 = 20. A first beyond last adds
    // nothing.
    for (Clip clip = first; clip <= last; clip = idAfter(clip, 1))
        clips.push_back(clip);
    return clips;
}

AnimationData entry(Animation id, Rig folder, Rig armature, const std::vector<Clip>& clips, Vec2 offset = {})
{
    AnimationData data{id, R::text(folder), R::text(armature), {}, offset};
    for (const Clip clip : clips)
        data.clips.push_back(R::text(clip));
    return data;
}

std::vector<AnimationData> catalogue()
{
    using enum Animation;
    using enum Rig;
    // The order inside a clip list matters, because create falls back on the first clip:
    // HostessIdle for LobbyHostess, "bt_boluot_play" for PassButton.
    return {
        entry(Banner, BannerFolder, BannerArmature, {Clip::One, Clip::Two, Clip::Three}),
        entry(Suggestion, SuggestionFolder, SuggestionArmature, {Clip::One}),
        {Pass, R::text(PassFolder), "boluot_chu", {"boluot"}},
        entry(HandName, HandNameFolder, HandNameArmature, withRun({}, Clip::ThreeOfSpades, Clip::InstantWinIdle)),
        entry(Loading, LoadingFolder, LoadingArmature, {Clip::One, Clip::Two, Clip::Three}),
        entry(Jackpot, JackpotFolder, JackpotArmature, {Clip::One, Clip::Two}),
        entry(LobbyHostess, LobbyHostessFolder, LobbyHostessArmature, {Clip::HostessIdle, Clip::HostessGreet},
              kHostessOffset),
        entry(QuickPlayButton, QuickPlayButtonFolder, QuickPlayButtonArmature, {Clip::QuickPlayIdle}),
        entry(PlayButton, PlayButtonFolder, PlayButtonArmature, {Clip::PlayIdle}),
        entry(MiniGameButton, MiniGameButtonFolder, MiniGameButtonArmature, {Clip::MiniGameIdle}),
        entry(Sparkle, SparkleFolder, SparkleArmature, {Clip::Sparkle}),
        entry(Emoticon, EmoticonFolder, EmoticonArmature,
              withRun({Clip::One, Clip::Two, Clip::Three, Clip::Four}, Clip::Five, Clip::Twenty), kEmoticonOffset),
        entry(SecondHostess, SecondHostessFolder, SecondHostessArmature, {Clip::SecondHostessIdle, Clip::HostessGreet},
              kHostessOffset),
        {PassButton, kTableButtonsFolder, kTableButtonsArmature, {"bt_boluot_play", "bt_boluot_idle"}},
        {DiscardButton, kTableButtonsFolder, kTableButtonsArmature, {"bt_danh_play", "bt_danh_idle"}},
    };
}

} // namespace

DBNode* AnimationData::create(const std::string& clip, bool autoPlay) const
{
    // The fallback needs a non-empty clip list. A clip that is named goes to DBNode without being
    // looked up in the list.
    return DBNode::create(folder, armature, clip.empty() ? clips.front() : clip, autoPlay, offset);
}

AnimationMap* AnimationMap::getInstance()
{
    static auto* instance = new AnimationMap;
    return instance;
}

AnimationMap::AnimationMap()
{
    // emplace keeps the first entry of an id, so a second one with the same id would be dropped
    // silently.
    for (const AnimationData& data : catalogue())
        animations_.emplace(data.id, data);
}

const AnimationData* AnimationMap::get(Animation id) const
{
    const auto found = animations_.find(id);
    return found == animations_.end() ? nullptr : &found->second;
}

} // namespace tolvy
