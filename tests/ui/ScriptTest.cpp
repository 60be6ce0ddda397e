/*
 * Runs scripted steps on a node and in a queue and checks by the journal when each one completes.
 * Times are set just before and just after a step is due, as 1.9 and 2.1 seconds around a delay of
 * 2. The queue starts a step once the one before it has completed, and steps that have nothing to
 * act on complete at once. The last two tests play a skeleton animation, first a missing one and
 * then one written to the sandbox.
 */
#include "core/text/R.h"
#include "ids/FileName.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/services/Files.h"
#include "support/Sandbox.h"
#include "ui/UiFixture.h"
#include "ui/actions/DBAnim.h"
#include "ui/actions/DBNode.h"
#include "ui/actions/ScriptAction.h"

namespace tolvy {
namespace {

using testing::ElementsAre;

// Gives each test a fresh node in the scene and an empty queue; the queue is retained because
// nothing else need hold it.
struct Script : UiFixture {
    ScriptAction* say(const std::string& what) { return FuncAction::create(note(what)); }

    Node* node = put(box(10, 10));
    Retained<ScriptDirector> queue = ScriptDirector::create();
};

TEST_F(Script, QueueRunsStepsStrictlyInOrder)
{
    queue->onCompleted(note("idle"));
    // The group lasts as long as its longest delay, 2 seconds. The delays sit on different nodes,
    // since a second one on the same node would cut the first short.
    queue->enqueue(
        SpawnAction::create({DelayAction::create(node, 1), DelayAction::create(put(box(1, 1)), 2), say("at once")}));
    // Neither a future that gives null nor an action without a node may hold up the queue; the 5
    // seconds are not waited for.
    queue->enqueue(FutureAction::create([] { return nullptr; }));
    queue->enqueue(NodeAction::create(nullptr, act::delay(5)));
    queue->enqueue(say("after both"));
    app.runFor(1.9);
    EXPECT_THAT(journal, ElementsAre("at once"));
    app.runFor(0.2);
    EXPECT_THAT(journal, ElementsAre("at once", "after both", "idle"));
}

TEST_F(Script, ExclusiveStepCompletesTheOneThatItCutsShort)
{
    DelayAction::create(node, 10)->run(note("cut short"));
    // Taking over the node completes the earlier step at once, before any frame has run.
    DelayAction::create(node, 1)->run(note("done"));
    EXPECT_THAT(journal, ElementsAre("cut short"));
    // Runs past the 10 seconds of the first delay, so a second call of its callback would show.
    app.runFor(11);
    EXPECT_THAT(journal, ElementsAre("cut short", "done"));
}

TEST_F(Script, StepOfAnEarlierRunNeverAdvancesTheNextOne)
{
    for (const bool cancels : {true, false}) {
        journal.clear();
        queue->enqueue(SequenceAction::create({DelayAction::create(node, 1), FuncAction::create({})}));
        queue->enqueue(say("dropped"));
        cancels ? queue->cancel() : queue->clear();

        queue->enqueue(DelayAction::create(node, 2));
        queue->enqueue(say("next"));
        // The dropped delay would have ended at 1 second. Had it still driven the queue, "next"
        // would come before the new delay of 2 is over.
        app.runFor(1.5);
        EXPECT_TRUE(journal.empty());
        app.runFor(1);
        EXPECT_THAT(journal, ElementsAre("next"));
    }
}

TEST_F(Script, StepsEndWithTheirNode)
{
    // The weak reference keeps nothing alive, so it turns null once the steps have gone with their
    // node.
    const Weak<ScriptAction> chain = SequenceAction::create({DelayAction::create(node, 5), say("never")});
    chain->run();
    goTo(SceneId::Shop);
    goTo(SceneId::Vip);
    EXPECT_FALSE(chain);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Script, MissingAnimationIsAnEmptyNode)
{
    DBNode* missing = put(DBNode::create("no/such", "rig", "clip", true));
    // Without any files the node still takes every call, with no size and no slots.
    missing->loop({}, 1, note("never"));
    missing->stop();
    EXPECT_EQ(missing->getContentSize(), Size());
    EXPECT_EQ(missing->getNodeBySlotName("any"), nullptr);
}

TEST_F(Script, AnimationSitsByItsOffsetAndCountsLoopsSinceItsLastPlay)
{
    const std::string folder = Sandbox::writableFolder() + "hopper/";
    ASSERT_TRUE(Files::createFolder(folder) &&
                Files::write(folder + R::text(FileName::Skeleton),
                             R"({"bounds": [-50, -20, 100, 40], "bones": [{"name": "body"}], "slots": [],
                                 "clips": {"hop": {"duration": 1, "loop": true,
                                                   "tracks": {"body": {"y": [[0, 0], [1, 10]]}}}}})"));
    const auto shift = [&](Vec2 offset) {
        const DBNode* node = put(DBNode::create(folder, "hopper", offset));
        EXPECT_EQ(node->getContentSize(), Size(100, 40));
        // Subtracting the position of a twin without an offset leaves the offset alone: 0.5 of the
        // width 100 is 50, and 0.5 of the height 40 is 20 downwards.
        return node->getAnimation()->getPosition() -
               put(DBNode::create(folder, "hopper"))->getAnimation()->getPosition();
    };
    // Up to 1 it is a share of the box, beyond it points; down is down.
    EXPECT_EQ(shift({0.5f, 0}), Vec2(50, 0));
    EXPECT_EQ(shift({2, 0}), Vec2(2, 0));
    EXPECT_EQ(shift({0, 0.5f}), Vec2(0, -20));

    DBNode* hopper = put(DBNode::create(folder, "hopper", "hop", true));
    hopper->loop({}, 2, note("second loop"));
    app.runFor(1.5);
    EXPECT_TRUE(journal.empty());
    app.runFor(0.6);
    // Two loops have passed since the start, so the third comes within a second. Counted from this
    // call it would take three.
    hopper->loop({}, 3, note("third loop"));
    app.runFor(1.1);
    // Playing again sets the count back to zero, so one more loop is the first again.
    hopper->play();
    hopper->loop({}, 1, note("first again"));
    app.runFor(1.1);
    EXPECT_THAT(journal, ElementsAre("second loop", "third loop", "first again"));
}

} // namespace
} // namespace tolvy
