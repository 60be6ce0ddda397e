#pragma once

#include "platform/engine/Director.h"
#include "platform/engine/input/TextInput.h"

#include <concepts>

namespace tolvy {

/// Runs the engine off screen, on a clock of its own, and plays the user. A step that cannot be taken throws, which
/// fails the test with the reason. There is one driver for each test process.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// A node, or the name or the text of one that shows. Of several with that name the topmost is meant.
    struct Widget {
        Widget(const char* label) : label(label) {}
        Widget(std::string label) : label(std::move(label)) {}
        template <std::convertible_to<Node*> Pointer>
        Widget(const Pointer& pointer) : label("the given node"), node(pointer), isGiven(true)
        {}

        std::string label;
        Node* node = nullptr;
        bool isGiven = false;
    };

    /// 1280 x 720, unless TOLVY_TEST_SCREEN (say "1560x720") asks for another shape.
    static Size defaultScreen();

    explicit Driver(Size screen = defaultScreen());
    virtual ~Driver();

    /// Makes a node the running scene.
    template <class T>
    T* show(T* scene)
    {
        Director::getInstance()->replaceScene(scene);
        step();
        return scene;
    }

    /// The screen takes another shape, as a window does when it is resized, once the application is ready for it.
    void resize(Size screen);

    void step(double seconds = kFrame);
    /// Threads and sockets get real time between the frames.
    void runFor(double seconds);
    /// Steps frames until the condition holds, for at most `seconds` on the driver's clock. Threads and sockets get
    /// real time in between.
    void waitUntil(const std::function<bool()>& condition, double seconds = 30,
                   const std::string& what = "a condition");
    void waitFor(const std::string& label, double seconds = 30);
    void waitUntilGone(const std::string& label, double seconds = 30);

    /// Null when nothing of that name or text shows.
    Node* find(const std::string& label) const;
    /// The first node of that name at or below `root`, in drawing order; unless asked, only among those that show.
    enum class Hidden { Skipped, Searched };
    static Node* findNamed(Node* root, const std::string& name, Hidden hidden = Hidden::Skipped);
    bool isVisible(const std::string& label) const { return find(label); }
    /// The texts that show in a widget, or in the whole scene, in drawing order and joined as they are.
    std::string textOf(const Widget& widget) const;
    std::string screenText() const;
    bool showsText(const std::string& part) const { return screenText().find(part) != std::string::npos; }

    /// Touches a point of the widget, given as fractions of its box, through real hit-testing.
    void tap(const Widget& widget, Vec2 at = {0.5f, 0.5f});
    /// The same, with `sameFrame` done after the finger has lifted and before the frame that serves the tap.
    void tapThen(const Widget& widget, const std::function<void()>& sameFrame, Vec2 at = {0.5f, 0.5f});
    void tapAt(Vec2 world);
    void drag(const Widget& widget, Vec2 offset, double seconds = 0.2);
    void dragAt(Vec2 world, Vec2 offset, double seconds = 0.2);
    void turnWheel(const Widget& widget, Vec2 distance);
    /// Taps a text box and types over what it holds.
    void type(const Widget& box, const std::string& text);
    void press(EditKey key, bool selecting = false);
    void pressBack();
    /// Without a frame after it.
    void pressBackInThisFrame();
    /// Taps the widget, and presses Back that many frames later: 0 is before the frame that serves the tap.
    void tapThenBack(const Widget& widget, int frames);

    /// The screen as a picture; a height other than 0 scales it.
    Image capture(int height = 0);
    /// Saves it as build/shots/NAME.png, with the screen's size in the name unless that is the usual one.
    std::string screenshot(const std::string& name, int height = 0);

protected:
    /// Runs before every frame, for whatever else lives on the driver's clock.
    virtual void beforeFrame() {}

private:
    Node* resolve(const Widget& widget) const;
    Vec2 pointOn(const Widget& widget, Vec2 at) const;

    Size screen_;
};

} // namespace tolvy
