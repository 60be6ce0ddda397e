/*
 * Plays a user against the engine on a clock that moves by hand: a step advances the clock, runs
 * the beforeFrame hook and lets the Director run one frame, and the waits, taps and drags are
 * built from such steps. A widget is first resolved to a node, by name or by text, then to a point
 * that must lie on the screen and inside the scrollers around it, and the touch goes through
 * EventDispatcher. What cannot be done ends in an exception from `fail`, which a wait extends with
 * the text on the screen.
 */
#include "support/Driver.h"

#include "platform/engine/Application.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/nodes/Label.h"
#include "platform/engine/services/Files.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/Scroller.h"
#include "support/Sandbox.h"
#include "ui/components/BitmapLabel.h"

#include <filesystem>
#include <fmt/format.h>
#include <thread>

namespace tolvy {
namespace {

constexpr Size kUsualScreen{1280, 720};
constexpr int kFinger = 0;
// Real sleep for each waited frame. The clock gains about 16.7 ms in that time, so waiting runs at
// most some 33 times faster than real time while other threads still get their turn.
constexpr std::chrono::microseconds kRealTimePerFrame{500};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args)
{
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

// Visits a parent before its children, which is the order the joined texts come in. A hidden node
// cuts off everything below it, even children that are visible themselves.
void forEachShown(Node* node, const std::function<void(Node*)>& visit)
{
    if (!node || !node->isVisible())
        return;
    visit(node);
    for (Node* child : node->getChildren())
        forEachShown(child, visit);
}

std::string ownText(Node* node)
{
    if (auto* label = dynamic_cast<Label*>(node))
        return label->getText();
    if (auto* amount = dynamic_cast<BitmapLabel*>(node))
        return amount->getString();
    // An empty box counts as showing its placeholder, so it can be found by that text until
    // something is typed. Nodes of other kinds have no text.
    auto* box = dynamic_cast<EditBox*>(node);
    return !box ? "" : box->getText().empty() ? box->getPlaceholder() : box->getText();
}

} // namespace

Size Driver::defaultScreen()
{
    int width = 0, height = 0;
    const char* asked = std::getenv("TOLVY_TEST_SCREEN");
    // Both numbers must parse: "1560x720" gives 1560 by 720, while "1560" yields one number and
    // falls back to the usual screen.
    return asked && std::sscanf(asked, "%dx%d", &width, &height) == 2 ? Size(width, height) : kUsualScreen;
}

Driver::Driver(Size screen) : screen_(screen)
{
    Clock::takeOver();
    Director::getInstance()->setView(View::offScreen(screen));
}

Driver::~Driver() = default;

void Driver::resize(Size screen)
{
    screen_ = screen;
    // Without an application, as when a test shows a bare scene, the view alone changes. The step
    // below then draws in the new shape either way.
    if (Director::getInstance()->getView()->resize(screen) && Application::current())
        Application::current()->onScreenResized();
    step();
}

void Driver::step(double seconds)
{
    // Time moves first, so that whatever beforeFrame drives sees the same moment as the frame that
    // follows.
    Clock::advance(seconds);
    beforeFrame();
    Director::getInstance()->step();
}

void Driver::runFor(double seconds)
{
    // Rounds to whole frames: 0.1 s is 6 frames, and less than half a frame runs none.
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
        std::this_thread::sleep_for(kRealTimePerFrame);
        step();
    }
}

void Driver::waitUntil(const std::function<bool()>& condition, double seconds, const std::string& what)
{
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // limit counts simulated time: 30 s is about 1800 frames, which sleep for some 0.9 s in all.
    for (const double end = Clock::now() + seconds; !condition(); step()) {
        if (Clock::now() > end)
            fail("waited {} s in vain for {}; the screen says: {}", seconds, what, screenText());
        std::this_thread::sleep_for(kRealTimePerFrame);
    }
}

void Driver::waitFor(const std::string& label, double seconds)
{
    waitUntil([&] { return isVisible(label); }, seconds, '"' + label + '"');
}

void Driver::waitUntilGone(const std::string& label, double seconds)
{
    waitUntil([&] { return !isVisible(label); }, seconds, '"' + label + "\" to go");
}

Node* Driver::findNamed(Node* root, const std::string& name, Hidden hidden)
{
    if (!root || (hidden == Hidden::Skipped && !root->isVisible()))
        return nullptr;
    if (root->getName() == name)
        return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = findNamed(child, name, hidden))
            return found;
    }
    return nullptr;
}

Node* Driver::find(const std::string& label) const
{
    Node* named = nullptr;
    Node* worded = nullptr;
    // Later nodes overwrite earlier ones, so the last one in drawing order wins. Names and texts
    // are kept apart because a name takes precedence even over a matching text drawn above it.
    forEachShown(Director::getInstance()->getRunningScene(), [&](Node* node) {
        if (node->getName() == label)
            named = node;
        else if (ownText(node) == label)
            worded = node;
    });
    return named ? named : worded;
}

std::string Driver::textOf(const Widget& widget) const
{
    std::string text;
    forEachShown(resolve(widget), [&](Node* node) { text += ownText(node); });
    return text;
}

std::string Driver::screenText() const
{
    Node* scene = Director::getInstance()->getRunningScene();
    return scene ? textOf(scene) : "";
}

Node* Driver::resolve(const Widget& widget) const
{
    Node* node = widget.isGiven ? widget.node : find(widget.label);
    if (!node || !node->isShown() || !node->isRunning())
        fail("\"{}\" is not showing", widget.label);
    return node;
}

Vec2 Driver::pointOn(const Widget& widget, Vec2 at) const
{
    const Node* node = resolve(widget);
    // A scroller is measured by its view, since a fraction of its content could fall on a part
    // that is scrolled away.
    const auto* scroller = dynamic_cast<const Scroller*>(node);
    const Size size = scroller ? scroller->getViewSize() : node->getContentSize();
    const Vec2 point = node->toWorld({size.width * at.x, size.height * at.y});
    if (!Rect({}, Director::getInstance()->getWinSize()).contains(point))
        fail("\"{}\" is off the screen, at {}, {}", widget.label, point.x, point.y);
    // Goes outwards through nested scrollers: a point inside the inner view can still be clipped
    // by an outer one.
    for (auto* view = node->findAncestor<Scroller>(); view; view = view->findAncestor<Scroller>()) {
        if (!view->isInView(point))
            fail("\"{}\" is scrolled out of sight", widget.label);
    }
    return point;
}

void Driver::tap(const Widget& widget, Vec2 at)
{
    tapThen(widget, {}, at);
}

void Driver::tapThen(const Widget& widget, const std::function<void()>& sameFrame, Vec2 at)
{
    // Handling the touch may remove the node from the scene, so it is retained for the checks that
    // follow touchBegan.
    const Retained<Node> node = resolve(widget);
    const Vec2 point = pointOn(widget, at);
    EventDispatcher::touchBegan(kFinger, point);
    const auto claimers = EventDispatcher::claimersOf(kFinger);
    // The touch counts as arrived if it took the node off the scene, or if a claimer sits inside
    // the widget or around it. Tapping a button by the label within it therefore works, because
    // the button contains that label.
    const bool reached = !node->isRunning() || std::ranges::any_of(claimers, [&](const TouchHandler* claimer) {
        const Node* owner = claimer->getNode();
        return owner && (owner->isWithin(node) || node->isWithin(owner));
    });
    // An unrelated claimer that does not swallow is let through. Touches are cancelled before
    // failing, so that no finger stays down.
    if (!reached && (claimers.empty() || claimers.back()->swallows)) {
        EventDispatcher::cancelTouches();
        fail("\"{}\" {}", widget.label, claimers.empty() ? "takes no touch" : "is covered");
    }
    // The finger stays down for one whole frame, so press and release are never served together.
    step();
    EventDispatcher::touchEnded(kFinger, point);
    if (sameFrame)
        sameFrame();
    step();
}

void Driver::tapAt(Vec2 world)
{
    // Zero seconds make zero frames, so no move is sent: the finger goes down, a frame passes, and
    // it lifts at the same point. Unlike `tap`, this does not check what it hits.
    dragAt(world, {}, 0);
}

void Driver::drag(const Widget& widget, Vec2 offset, double seconds)
{
    dragAt(pointOn(widget, {0.5f, 0.5f}), offset, seconds);
}

void Driver::dragAt(Vec2 world, Vec2 offset, double seconds)
{
    EventDispatcher::touchBegan(kFinger, world);
    step();
    // 0.2 s gives 12 moves, each a twelfth of the offset further, so the last one is already at
    // the end point when the finger lifts. With no frames the loop, and its division, is skipped.
    const long frames = std::lround(seconds / kFrame);
    for (long frame = 1; frame <= frames; ++frame) {
        EventDispatcher::touchMoved(kFinger, world + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    EventDispatcher::touchEnded(kFinger, world + offset);
    step();
}

void Driver::turnWheel(const Widget& widget, Vec2 distance)
{
    EventDispatcher::wheelTurned(pointOn(widget, {0.5f, 0.5f}), distance);
    step();
}

void Driver::type(const Widget& box, const std::string& text)
{
    tap(box);
    // The tap has to give the box the focus; otherwise `press` throws here, before the focused
    // input is used below.
    press(EditKey::SelectAll);
    press(EditKey::Backspace);
    TextInput::focused()->insertText(text);
    step();
}

void Driver::press(EditKey key, bool selecting)
{
    if (!TextInput::focused())
        fail("nothing is being edited");
    TextInput::focused()->pressKey(key, selecting);
    step();
}

void Driver::pressBack()
{
    pressBackInThisFrame();
    step();
}

void Driver::tapThenBack(const Widget& widget, int frames)
{
    tapThen(widget, [&] {
        if (frames == 0)
            pressBackInThisFrame();
    });
    if (frames > 0) {
        // `tapThen` has already run the frame that serves the tap, which is the first one counted:
        // with 3, two more run before Back.
        runFor((frames - 1) * kFrame);
        pressBack();
    }
}

void Driver::pressBackInThisFrame()
{
    // One press does both: it closes the edit in progress and still sends the key.
    if (TextInput::focused())
        TextInput::focused()->endEditing();
    EventDispatcher::keyPressed(KeyCode::Back);
}

Image Driver::capture(int height)
{
    // A height of 360 on a 1280 x 720 screen scales by 0.5 and gives 640 x 360.
    const float scale = height > 0 ? static_cast<float>(height) / screen_.height : 1;
    Image image =
        Director::getInstance()->capture({std::round(screen_.width * scale), std::round(screen_.height * scale)});
    if (image.rgba.empty())
        fail("there is no GL: {}", View::lastError());
    return image;
}

std::string Driver::screenshot(const std::string& name, int height)
{
    const std::string folder = std::filesystem::path(Sandbox::programFolder() + "../../shots/").lexically_normal();
    const std::string shape = screen_ == kUsualScreen ? "" : fmt::format("-{}x{}", screen_.width, screen_.height);
    std::string path = folder + name + shape + ".png";
    if (!Files::createFolder(folder) || !capture(height).savePng(path))
        fail("cannot write {}", path);
    return path;
}

} // namespace tolvy
