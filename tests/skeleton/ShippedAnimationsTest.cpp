/*
 * Loads the animations and the firework effect from the game's own resources and judges them by
 * the pixels they draw. Captures are compared with each other or with the plain backdrop, so no
 * reference pictures are needed. Each armature is taken off the scene before the next is built,
 * which keeps one from showing in the captures of another.
 */
#include "core/content/AnimationMap.h"
#include "core/storage/ResourceManager.h"
#include "platform/engine/nodes/ParticleEmitter.h"
#include "platform/engine/scene/Layer.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace tolvy {
namespace {

constexpr Color kBackdrop = Color::hex(0x25123A);
constexpr int kCaptureHeight = 240;

struct ShippedAnimations : testing::Test {
    // The skeleton and its atlas are registered under the same armature name, which is how
    // create() brings them together. The load results are not looked at here; the caller asserts
    // on the armature.
    Armature* build(const AnimationData& data) const
    {
        SkeletonFactory::loadSkeleton(data.armature, resources->getFile(data.folder + "/skeleton.json"));
        SkeletonFactory::loadAtlas(data.armature, resources->getFile(data.folder + "/atlas.json"),
                                   resources->getTexture(data.folder + "/frames.png"));
        return Armature::create(data.armature);
    }

    auto pixels() { return driver.capture(kCaptureHeight).rgba; }

    Driver driver;
    ResourceManager* resources = ResourceManager::getInstance();
    Layer* scene = driver.show(ColorLayer::create(kBackdrop));
};

TEST_F(ShippedAnimations, EveryClipShowsAndMoves)
{
    const auto blank = pixels();
    for (const auto& [id, data] : AnimationMap::getInstance()->getAll()) {
        Armature* armature = build(data);
        ASSERT_TRUE(armature) << data.armature;
        armature->setPosition(scene->getContentSize().center());
        scene->addChild(armature);
        for (const std::string& clip : data.clips) {
            SCOPED_TRACE(data.armature + " " + clip);
            ASSERT_TRUE(armature->gotoAndPlay(clip));
            armature->update(0.1f);
            const auto early = pixels();
            // The clip is now at 0.33 seconds, so a clip passes if it draws something there and
            // looks different from how it did at 0.1.
            armature->update(0.23f);
            const auto late = pixels();
            EXPECT_TRUE(late != blank && late != early);
        }
        armature->removeFromParent();
    }
}

TEST_F(ShippedAnimations, AFireworkBurstsInItsColourAndRemovesItself)
{
    Texture* spark = resources->getTexture("effects/firework1.png");
    EXPECT_EQ(ParticleEmitter::create(resources->getFile("effects/none.json"), spark), nullptr);

    const Weak<ParticleEmitter> burst = ParticleEmitter::create(resources->getFile("effects/firework.json"), spark);
    ASSERT_TRUE(burst);
    burst->setStartColor(Color::Green);
    burst->setEndColor(Color::Green);
    burst->setPosition(scene->getContentSize().center());
    scene->addChild(burst);

    driver.step();
    const Image shot = driver.capture();
    const Color middle = shot.pixel(shot.width / 2, shot.height / 2);
    EXPECT_EQ(middle.g, 255);
    // Green light added to the backdrop leaves its red at 0x25 = 37, whereas opaque green painted
    // over it would bring red down to 0.
    EXPECT_EQ(middle.r, kBackdrop.r);
    driver.runFor(2);
    EXPECT_EQ(burst.get(), nullptr);
}

} // namespace
} // namespace tolvy
