/*
 * Makes the coin game's animated nodes and names the clips to play on them, keeping no state
 * between calls. A toss takes its clip and its offset from one row of the landing table, so the
 * scene can lay the still coin down where the moving one stopped.
 */
#include "minigames/flipcoin/FlipCoinAnimationData.h"

#include "core/text/R.h"
#include "ids/Clip.h"
#include "ids/Rig.h"
#include "platform/engine/base/Random.h"

namespace tolvy {
namespace {

/// The clips are drawn to end at these points.
constexpr std::pair<Clip, Vec2> kLandings[] = {
    {Clip::One, {150, -9}}, {Clip::Two, {-58, -9}}, {Clip::Three, {36, -13}}, {Clip::Four, {8, -50}}};
constexpr Vec2 kResultOffset{420, 50};

} // namespace

DBNode* FlipCoinAnimationData::createFlippingCoin()
{
    return DBNode::create(R::text(Rig::FlipCoinFolder), R::text(Rig::FlipCoinArmature));
}

DBNode* FlipCoinAnimationData::createResult()
{
    return DBNode::create(R::text(Rig::FlipResultFolder), R::text(Rig::FlipResultArmature));
}

DBNode* FlipCoinAnimationData::createLight()
{
    return DBNode::create(R::text(Rig::FlipLightFolder), R::text(Rig::FlipLightArmature));
}

std::string FlipCoinAnimationData::winClip()
{
    return R::text(Clip::FlipWin);
}

std::string FlipCoinAnimationData::loseClip()
{
    return R::text(Clip::FlipLose);
}

FlipCoinAnimationData::ClipData FlipCoinAnimationData::resultClip()
{
    return {R::text(Clip::FlipPrize), kResultOffset};
}

std::string FlipCoinAnimationData::lightClip()
{
    return R::text(Clip::One);
}

FlipCoinAnimationData::ClipData FlipCoinAnimationData::random()
{
    // The bounds follow the table, 0 and 3 for its four rows, so a new landing joins the draw
    // without a change here.
    const auto& [clip, offset] = kLandings[Random::between(0, std::ssize(kLandings) - 1)];
    return {R::text(clip), offset};
}

} // namespace tolvy
