/*
 * Runs small scenes under a Driver and checks how nodes are placed, when actions and timers fire,
 * who gets a touch and what happens when a scene or node leaves. Callbacks write words into one
 * shared journal, and the tests compare it as a whole, so a missing, extra or misplaced call all
 * fail. Time passes only when a test calls the Driver, which makes the order of the entries
 * repeatable.
 */
#include "platform/engine/actions/Actions.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/scene/Layer.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Each hook runs the Layer's own part first and then writes its entry, so an entry means that the
// Layer's part is done.
struct JournalledScene : Layer {
    JournalledScene(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    void onEnter() override { Layer::onEnter(), journal.push_back(name + " enter"); }
    void onEnterTransitionFinished() override
    {
        Layer::onEnterTransitionFinished(), journal.push_back(name + " ready");
    }
    void onExit() override { Layer::onExit(), journal.push_back(name + " exit"); }
    void cleanup() override { Layer::cleanup(), journal.push_back(name + " cleanup"); }

    std::string name;
    Journal& journal;
};

struct Scene : testing::Test {
    Node* add(Node* parent, int zOrder = 0)
    {
        Node* node = Node::create();
        parent->addChild(node, zOrder);
        return node;
    }

    // Keeps the pointer and not a copy of the text, so `what` must outlive the callback; the tests
    // pass literals.
    std::function<void()> note(const char* what)
    {
        return [this, what] { journal.emplace_back(what); };
    }

    // `claims` is what began returns, after the comma has let the entry be written. A handler that
    // does not claim the touch is still journalled once, but gets no "ended".
    TouchHandler* listener(const std::string& name, bool claims, bool swallows)
    {
        auto* handler = TouchHandler::create();
        handler->swallows = swallows;
        handler->began = [=, this](Touch*) { return journal.push_back(name), claims; };
        handler->ended = [=, this](Touch*) { journal.push_back(name + " ended"); };
        handler->cancelled = [=, this](Touch*) { journal.push_back(name + " cancelled"); };
        return handler;
    }

    // The members are set up in this order, and `root` needs `app` to be ready.
    Driver app;
    Node* root = app.show(Layer::create());
    Journal journal;
};

TEST_F(Scene, IsReplacedAtTheFrameBoundaryByTheLastOneAskedFor)
{
    app.show(make<JournalledScene>("old", journal));
    // Drops what the arrival of the old scene wrote.
    journal.clear();
    // This scene is displaced before any frame runs, so it is cleaned up at once and never enters
    // or exits.
    Director::getInstance()->replaceScene(make<JournalledScene>("skipped", journal));
    Director::getInstance()->replaceScene(make<JournalledScene>("new", journal));
    EXPECT_THAT(journal, ElementsAre("skipped cleanup"));
    app.step();
    EXPECT_THAT(journal, ElementsAre("skipped cleanup", "old exit", "old cleanup", "new enter", "new ready"));
}

TEST_F(Scene, PlacesNodesByAnchorScaleAndTurn)
{
    Node* node = add(root);
    node->setContentSize({100, 40});
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(300, 200);
    node->setScale(2);
    // The size of 100 by 40 doubles to 200 by 80 around the centre at 300, 200, which puts the
    // corner at 300 - 100 and 200 - 40.
    EXPECT_EQ(node->getBoundingBox(), Rect(200, 160, 200, 80));
    node->setRotation(90);
    // The middle of the right edge lies 50 from the anchor, or 100 when scaled. A quarter turn
    // takes it from beside the centre to 300, 100; the tolerance is for rounding.
    EXPECT_LT(node->toWorld({100, 20}).distance({300, 100}), 0.01f);
    EXPECT_EQ(root->getBoundingBox(), Rect({}, Director::getInstance()->getWinSize()));

    const Retained<Node> child = add(node);
    node->removeFromParent();
    app.step();
    EXPECT_EQ(child->getParent(), nullptr);
}

// The height of the design fills the screen and its width follows, for the shapes of phones from 3:2 to 19.5:9; a
// window beyond them shows bars.
TEST_F(Scene, TheVisibleWidthFollowsTheScreenWithinThePhonesShapes)
{
    // A window of 1200 by 900 is squarer than 3:2, so the frame is cut to 1200 / 1.5 = 800 high.
    // One of 2000 by 720 is too wide, and 720 * 19.5 / 9 gives 1560. The design stays 1080 high,
    // so its width runs from 1620 to 2340.
    const struct {
        Size window, frame, visible;
    } cases[] = {
        {{1280, 720}, {1280, 720}, {1920, 1080}}, {{960, 640}, {960, 640}, {1620, 1080}},
        {{1560, 720}, {1560, 720}, {2340, 1080}}, {{1200, 900}, {1200, 800}, {1620, 1080}},
        {{2000, 720}, {1560, 720}, {2340, 1080}}, {{3120, 1440}, {3120, 1440}, {2340, 1080}},
    };
    View* view = Director::getInstance()->getView();
    for (const auto& [window, frame, visible] : cases) {
        view->resize(window);
        EXPECT_EQ(view->getFrameSize(), frame) << window.width << "x" << window.height;
        EXPECT_EQ(Director::getInstance()->getWinSize(), visible) << window.width << "x" << window.height;
    }
    // The last window had no bars, so this asks for the size it already has, which is no change.
    EXPECT_FALSE(view->resize(view->getFrameSize()));
    EXPECT_FALSE(view->resize({0, 0}));
}

TEST_F(Scene, LongFrameAtTwentyfoldSpeedMakesEveryCallInOrder)
{
    Node* node = add(root);
    // A step of 0.25 at speed 20 is 5 seconds of action. The first move takes 1 and the two rounds
    // of the delay 2, which leaves 2 of the last move's 4. Half the time eased by a square is a
    // quarter of the way, so 40 becomes 10.
    node->runAction(act::speed(act::sequence({act::call(note("a")), act::moveTo(1, {10, 0}), act::moveTo(0, {20, 0}),
                                              act::repeat(act::sequence({act::delay(1), act::call(note("b"))}), 2),
                                              act::moveBy(4, {0, 40})->eased(ease::in(2))}),
                               20));
    // A hidden node must still run its actions.
    node->setVisible(false);
    EXPECT_TRUE(journal.empty());
    app.step(0.25);
    EXPECT_THAT(journal, ElementsAre("a", "b", "b"));
    EXPECT_LT(node->getPosition().distance({20, 10}), 0.01f);
}

TEST_F(Scene, StoppedActionsNeverCallBack)
{
    Node* stopper = add(root);
    // The first call stops the rest of its own sequence and also the sibling, which is waiting its
    // turn in the same frame.
    stopper->runAction(act::sequence({act::call([=] { stopper->stopAllActions(); }), act::call(note("stopped"))}));
    stopper->runAction(act::call(note("sibling")));
    Node* leaver = add(root);
    // The name is read after the removal, so the node has to stay alive until its own callback
    // returns.
    const auto leave = [=, this] { leaver->removeFromParent(), journal.push_back(leaver->getName()); };
    leaver->setName("still alive");
    leaver->runAction(act::spawn({act::call(leave), act::call(note("removed"))}));
    app.runFor(0.1);
    EXPECT_THAT(journal, ElementsAre("still alive"));
}

TEST_F(Scene, WorkWaitsOutsideTheSceneAndCleanupKeepsOnlyListeners)
{
    const Retained<Node> node = Node::create();
    node->schedule("beat", 1, note("beat"));
    // The name is taken already, and the first timer stays: "second timer" never shows up.
    node->schedule("beat", 1, note("second timer"));
    node->addListener(listener("touch", false, false));
    app.runFor(2);
    app.tapAt({1, 1});
    EXPECT_TRUE(journal.empty());

    root->addChild(node);
    app.runFor(2);
    // Leaving drops the timer but not the listener, so the last two seconds add no beat while the
    // tap is still heard.
    node->removeFromParent();
    root->addChild(node);
    app.runFor(2);
    app.tapAt({1, 1});
    EXPECT_THAT(journal, ElementsAre("beat", "beat", "touch"));
}

TEST_F(Scene, TouchesGoByPriorityThenFromTheTopUntilSwallowed)
{
    Node* panel = add(root);
    // The fixed handler comes first by its priority of -5. Neither it nor "newer" claims the
    // touch, so their swallowing has no effect. "older" claims without swallowing and lets it pass
    // to the panel, which keeps it from the child behind.
    panel->addListener(listener("panel", true, true));
    add(panel, -1)->addListener(listener("behind", true, true));
    add(panel)->addListener(listener("older", true, false));
    add(panel)->addListener(listener("newer", false, true));
    EventDispatcher::add(listener("fixed", false, true), -5);
    app.tapAt({1, 1});
    EXPECT_THAT(journal, ElementsAre("fixed", "newer", "older", "panel", "older ended", "panel ended"));
}

TEST_F(Scene, NodeThatLeavesInMidTouchIsLetGo)
{
    // Held here, this node outlives its removal and can be told of the cancelling. The other one
    // has no such holder, so it hears nothing after its first entry, and the touch's end reaches
    // neither.
    const Retained<Node> kept = add(root);
    kept->addListener(listener("kept", true, false));
    add(root)->addListener(listener("destroyed", true, false));
    EventDispatcher::touchBegan(0, {});
    root->removeAllChildren();
    app.step();
    EventDispatcher::touchEnded(0, {});
    EXPECT_THAT(journal, ElementsAre("destroyed", "kept", "kept cancelled"));
}

} // namespace
} // namespace tolvy
