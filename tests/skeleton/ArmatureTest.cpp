/*
 * Checks how a small two-bone rig plays, what its listeners hear, where its pictures come from,
 * and how skeleton data is parsed and eased. The fixture writes the rig to a file, loads it as
 * "rig" and puts an armature built from it into a scene. Time reaches the armature in two ways:
 * update() moves it by an exact amount, while the driver runs frames and advances it as part of
 * the scene.
 */
#include "platform/skeleton/Armature.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/services/Files.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "support/Driver.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace tolvy {
namespace {

constexpr const char* kRig = R"({
    "bounds": [-50, -20, 100, 40],
    "bones": [{"name": "body", "y": 10}, {"name": "arm", "parent": "body", "x": 20}],
    "slots": [{"name": "hand", "bone": "arm", "image": "glove", "x": 30}],
    "clips": {
        "turn": {"duration": 1, "tracks": {"body": {"rotation": [[0, 0], [1, 90]]}}},
        "slide": {"duration": 1, "loop": true, "tracks": {"arm": {"x": [[0, 0], [1, 100]]}}}}})";

std::string fileWith(const std::string& name, std::string_view text)
{
    std::string path = Sandbox::writableFolder() + name;
    EXPECT_TRUE(Files::createFolder(Sandbox::writableFolder()) && Files::write(path, text));
    return path;
}

struct ArmatureTest : testing::Test {
    ArmatureTest()
    {
        SkeletonFactory::loadSkeleton("rig", fileWith("skeleton.json", kRig));
        armature = Armature::create("rig");
        armature->setCompleteListener([this] { ++completions; });
        armature->setLoopListener([this] { ++loops; });
        scene->addChild(armature);
    }

    // Measured in the armature's own space, so its place in the scene does not matter. At rest the
    // hand is at x = 20 + 30 = 50, from arm and slot, and y = 10, from the body.
    void expectHandAt(Vec2 expected) const
    {
        const Vec2 hand = armature->toLocal(armature->getSlotDisplay("hand")->toWorld({}));
        EXPECT_LT(hand.distance(expected), 0.01f) << hand.x << ", " << hand.y;
    }

    Driver driver;
    Layer* scene = driver.show(Layer::create());
    Weak<Armature> armature;
    int completions = 0;
    int loops = 0;
};

TEST_F(ArmatureTest, MovesSlotsWithTheirBonesAndForgetsTheLastClip)
{
    EXPECT_EQ(armature->getInnerBoundingBox(), Rect(-50, -20, 100, 40));
    expectHandAt({50, 10});

    armature->gotoAndPlay("turn");
    armature->update(1);
    // A quarter turn about the body at (0, 10) swings the reach of 50 from +x to -y: 10 - 50 =
    // -40.
    expectHandAt({0, -40});

    armature->gotoAndPlay("slide");
    armature->update(1.25f);
    // 1.25 wraps to 0.25 of the loop, where the track gives 25. That replaces the arm's resting
    // 20, so x = 25 + 30, and y = 10 shows that the turn is forgotten.
    expectHandAt({55, 10});
    EXPECT_FALSE(armature->gotoAndPlay("unknown"));
    EXPECT_EQ(armature->getClipName(), "slide");
}

TEST_F(ArmatureTest, CompletesOnceAndNeverAfterAStop)
{
    armature->gotoAndPlay("turn");
    driver.runFor(0.9);
    EXPECT_EQ(completions, 0);
    driver.runFor(2);
    EXPECT_EQ(completions, 1);

    armature->gotoAndPlay("turn");
    driver.runFor(0.5);
    armature->gotoAndStop("turn");
    driver.runFor(2);
    expectHandAt({50, 10});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loops, 0);
}

TEST_F(ArmatureTest, CompletionMayStartALoopThatSurvivesLeavingTheScene)
{
    armature->setCompleteListener([this] { armature->gotoAndPlay("slide"); });
    armature->gotoAndPlay("turn");
    driver.runFor(2.5);
    EXPECT_EQ(loops, 1);

    const Retained<Armature> held = armature.lock();
    held->removeFromParent();
    // Time off the scene does not count: slide stood near 1.5 when removed, and one second more
    // takes it past its second loop end.
    driver.runFor(3);
    scene->addChild(held);
    driver.runFor(1);
    EXPECT_EQ(loops, 2);
}

TEST_F(ArmatureTest, ALongFrameReportsEveryLoopUntilAListenerRemovesTheNode)
{
    armature->setLoopListener([this] {
        if (++loops == 3)
            armature->removeFromParent();
    });
    armature->gotoAndPlay("slide");
    driver.step();
    // Ten loop ends fall within this one update; the removal at the third has to cut the rest
    // short.
    armature->update(10);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(armature.get(), nullptr);
}

TEST_F(ArmatureTest, TakesPicturesFromItsAtlasBeforeTheSpriteFrames)
{
    Texture* texture = Texture::create(Image::filled(64, 64, Color::Red));
    const auto handSize = [] { return Armature::create("rig")->getSlotDisplay("hand")->getContentSize(); };
    EXPECT_EQ(handSize(), Size());

    ASSERT_TRUE(SkeletonFactory::loadSpriteFrames(fileWith("frames.json", R"({"glove": [0, 0, 8, 9]})"), texture));
    // Two numbers are too few for a frame, and the refused atlas must leave the 8 by 9 sprite
    // frame in use.
    EXPECT_FALSE(SkeletonFactory::loadAtlas("rig", fileWith("atlas.json", R"({"glove": [0, 0]})"), texture));
    EXPECT_EQ(handSize(), Size(8, 9));

    ASSERT_TRUE(SkeletonFactory::loadAtlas("rig", fileWith("atlas.json", R"({"glove": [0, 0, 20, 30]})"), texture));
    EXPECT_EQ(handSize(), Size(20, 30));
}

TEST(SkeletonData, RefusesADamagedRig)
{
    const std::pair<std::string, std::string> damages[] = {
        {"\"bounds\"", "bounds"},
        {"-20, 100, 40", "-20"},
        {R"("parent": "body")", R"("parent": "arm")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {"\"rotation\"", "\"skew\""},
        {"[[0, 0], [1, 90]]", "[]"},
        {"[[0, 0], [1, 90]]", "[[1, 0], [0, 90]]"},
        {"[1, 90]", R"([1, 90, "wobble"])"},
    };
    // The sound text has to occur in the rig, since replace() throws when find() gives npos. Its
    // first occurrence is the one damaged.
    for (const auto& [sound, damaged] : damages) {
        std::string text = kRig;
        EXPECT_FALSE(SkeletonData::parse(text.replace(text.find(sound), sound.size(), damaged))) << damaged;
    }
    EXPECT_FALSE(SkeletonFactory::loadSkeleton("missing", "/no/such/file"));
    EXPECT_EQ(Armature::create("missing"), nullptr);
}

TEST(SkeletonData, EasesTowardsEachKeyAndHoldsBeyondTheEnds)
{
    using enum SkeletonData::Easing;
    // A key's easing shapes the way towards that key: at 1.5 the squared half gives 10 + 10 * 0.25
    // = 12.5. Step keeps 20 until 3 is reached, and Overshoot is past 40 by 3.5.
    const SkeletonData::Track track{0, SkeletonData::X, {{1, 10}, {2, 20, In}, {3, 30, Step}, {4, 40, Overshoot}}};
    const std::pair<float, float> values[] = {{0, 10}, {1.5f, 12.5f}, {2.9f, 20}, {3, 30}, {3.5f, 40.875f}, {9, 40}};
    for (const auto& [time, value] : values)
        EXPECT_FLOAT_EQ(track.valueAt(time), value) << time;
}

} // namespace
} // namespace tolvy
