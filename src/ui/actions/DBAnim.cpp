/*
 * Builds a skeletal animation from stored files and counts its loops. A skeleton is looked up by
 * its armature name before anything is loaded, so the directory matters only when that name is not
 * yet known.
 */
#include "ui/actions/DBAnim.h"

#include "core/storage/PathUtil.h"
#include "core/storage/ResourceManager.h"
#include "core/text/R.h"
#include "core/util/Log.h"
#include "ids/FileName.h"
#include "platform/skeleton/SkeletonFactory.h"

namespace tolvy {
namespace {

bool loadRig(const std::string& directory, const std::string& armature)
{
    ResourceManager* assets = ResourceManager::getInstance();
    const auto pathOf = [&](FileName name) { return PathUtil::combine({directory, R::text(name)}); };
    // A skeleton that does not load ends the attempt before the texture is fetched; a failing
    // atlas only switches to the sprite frames file.
    if (!SkeletonFactory::loadSkeleton(armature, assets->getFile(pathOf(FileName::Skeleton))))
        return false;
    Texture* texture = assets->getTexture(pathOf(FileName::FramesTexture), true);
    if (!SkeletonFactory::loadAtlas(armature, assets->getFile(pathOf(FileName::Atlas)), texture))
        SkeletonFactory::loadSpriteFrames(assets->getFile(pathOf(FileName::SpriteFrames)), texture);
    return true;
}

} // namespace

DBAnim* DBAnim::create(const std::string& directory, const std::string& armature)
{
    debug("DBAnim::create %s - %s", directory, armature);
    auto* animation = make<DBAnim>();
    if (animation->init(directory, armature))
        return animation;
    warn("DBAnim::create missing %s - %s", directory, armature);
    return nullptr;
}

bool DBAnim::init(const std::string& directory, const std::string& armature)
{
    setLoopListener([this] { callIfSet(looped_, ++loops_); });
    return (SkeletonFactory::findSkeleton(armature) || loadRig(directory, armature)) && initWithSkeleton(armature);
}

void DBAnim::play(const std::string& clip)
{
    gotoAndPlay(clip);
    loops_ = 0;
}

void DBAnim::loop(const std::string& clip, int times, Callback done)
{
    // The count is not reset here: after 3 loops, a request for 5 calls back when two more have
    // ended.
    gotoAndPlay(clip);
    // Takes the place of any listener set earlier through onLoopCompleted.
    onLoopCompleted([times, done = std::move(done)](int loops) {
        if (loops == times)
            callIfSet(done);
    });
}

} // namespace tolvy
