/*
 * Keeps skeletons and picture atlases in one process-wide store, keyed by armature name. Loads
 * fill that store and lookups only read it, so an image can be found only after its atlas or a
 * shared picture list has been loaded. Nothing here erases an entry, which is why pointers handed
 * out by lookups stay valid.
 */
#include "platform/skeleton/SkeletonFactory.h"

#include "platform/engine/services/Files.h"
#include "platform/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

namespace tolvy {
namespace {

using Atlas = std::map<std::string, SpriteFrame>;

struct Loaded {
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons;
    std::map<std::string, Atlas> atlases;
};

// Never destroyed: its textures must not outlive the GL context by way of a static destructor.
Loaded& loaded()
{
    static auto* instance = new Loaded;
    return *instance;
}

// Gives an empty result for a null texture before the file is touched. Parsing and conversion both
// happen inside the try: empty text, a box that isn't an array and a box with fewer than four
// numbers all throw an exception derived from the one caught. One bad box therefore rejects the
// whole atlas.
std::optional<Atlas> readAtlas(const std::string& path, Texture* texture)
{
    if (!texture)
        return std::nullopt;
    try {
        const std::map<std::string, std::array<float, 4>> boxes = nlohmann::json::parse(Files::readText(path));
        Atlas atlas;
        for (const auto& [name, box] : boxes)
            atlas[name] = {texture, {box[0], box[1], box[2], box[3]}};
        return atlas;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

bool SkeletonFactory::loadSkeleton(const std::string& armature, const std::string& path)
{
    if (loaded().skeletons.contains(armature))
        return true;
    auto data = SkeletonData::parse(Files::readText(path));
    if (data)
        loaded().skeletons[armature] = std::make_shared<const SkeletonData>(std::move(*data));
    // Moving the content out of an optional doesn't empty it, so this is still true after a
    // successful load.
    return data.has_value();
}

bool SkeletonFactory::loadAtlas(const std::string& armature, const std::string& path, Texture* texture)
{
    // The first atlas wins: a second call with another path or texture changes nothing and still
    // reports success.
    if (loaded().atlases.contains(armature))
        return true;
    auto atlas = readAtlas(path, texture);
    if (atlas)
        loaded().atlases[armature] = std::move(*atlas);
    return atlas.has_value();
}

bool SkeletonFactory::loadSpriteFrames(const std::string& path, Texture* texture)
{
    // No armature name is involved, so there is no check for an earlier load, and each call reads
    // the file again.
    const auto atlas = readAtlas(path, texture);
    if (!atlas)
        return false;
    for (const auto& [name, frame] : *atlas)
        SpriteFrameCache::add(name, frame);
    return true;
}

std::shared_ptr<const SkeletonData> SkeletonFactory::findSkeleton(const std::string& armature)
{
    const auto found = loaded().skeletons.find(armature);
    return found == loaded().skeletons.end() ? nullptr : found->second;
}

const SpriteFrame* SkeletonFactory::findImage(const std::string& armature, const std::string& image)
{
    if (const auto atlas = loaded().atlases.find(armature); atlas != loaded().atlases.end()) {
        if (const auto frame = atlas->second.find(image); frame != atlas->second.end())
            return &frame->second;
    }
    return SpriteFrameCache::find(image);
}

} // namespace tolvy
