/*
 * Runs the application in an SDL window. Each pass drains the event queue, lays out a pending
 * resize, steps and draws if the director is animating, then sleeps until the next frame is due.
 * SDL events become touches, key presses and text edits, with mouse positions converted to design
 * units on the way. A resize is only noted when its event arrives; the loop acts on it later
 * through resizedOnFrame_ and frame_.
 */
#include "FrameLoop.h"

#include "platform/engine/Director.h"
#include "platform/engine/base/EngineLog.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/TextInput.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

namespace tolvy {
namespace {

constexpr Size kWindowSize{1280, 720};
constexpr int kMouseFinger = 0;
// Design units for one notch of the wheel.
constexpr float kWheelStep = 120;
// A window dragged to a new size changes it on every frame. The scene is laid out again once it has kept one size for
// this many frames, and the application is ready for it; until then the old layout is drawn into the new window.
constexpr long kSettlingFrames = 12;

// Set by the signal handler and read by the loop condition, so SIGTERM and SIGINT end in a normal
// return from run.
std::atomic<bool> terminated = false;

// Goes by way of a fraction of the viewport, so window pixels drop out: with a design width of
// 960, a fraction of 0.25 gives x = 240.
Vec2 toWorld(int x, int y)
{
    const Director* director = Director::getInstance();
    const Vec2 fraction = director->getView()->toViewportFraction({x, y});
    return {fraction.x * director->getWinSize().width, fraction.y * director->getWinSize().height};
}

std::optional<EditKey> editKeyOf(const SDL_Keysym& key)
{
    // A Ctrl chord not listed here goes on to the plain keys, so Ctrl+Left still acts as Left,
    // while Ctrl+B gives nothing.
    if (key.mod & KMOD_CTRL) {
        switch (key.sym) {
        case SDLK_a: return EditKey::SelectAll;
        case SDLK_c: return EditKey::Copy;
        case SDLK_x: return EditKey::Cut;
        case SDLK_v: return EditKey::Paste;
        }
    }
    switch (key.sym) {
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Return;
    default: return {};
    }
}

// A held Escape acts once: its repeats fail the first test, and editKeyOf has no entry for them.
// The editing keys do repeat, and are dropped while no field has the focus.
void handleKey(const SDL_KeyboardEvent& event)
{
    TextInput* input = TextInput::focused();
    if (event.keysym.sym == SDLK_ESCAPE && !event.repeat) {
        // As on a phone, the back key first puts the keyboard away.
        input ? input->endEditing() : EventDispatcher::keyPressed(KeyCode::Back);
    } else if (const auto key = editKeyOf(event.keysym); key && input) {
        input->pressKey(*key, event.keysym.mod & KMOD_SHIFT);
    }
}

void handleWheel(const SDL_MouseWheelEvent& event)
{
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    // Both axes change sign: a preciseY of 1 gives -120, and a touchpad's 0.25 gives -30.
    EventDispatcher::wheelTurned(toWorld(x, y), Vec2(-event.preciseX, -event.preciseY) * kWheelStep);
}

} // namespace

int FrameLoop::run()
{
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { terminated = true; });

    Director* director = Director::getInstance();
    // Has to come before View::open, because the context is created with these attributes.
    application_.initContextAttributes();
    director->setView(View::open("Tolvy", kWindowSize));
    if (!director->getView()) {
        engineLog("tolvy: cannot open a window: " + View::lastError());
        return EXIT_FAILURE;
    }
    // A window manager may have given the window another size than was asked.
    director->getView()->followWindow();
    if (!application_.onLaunch())
        return EXIT_FAILURE;

    using Time = std::chrono::steady_clock;
    for (auto due = Time::now(); !terminated && !director->hasEnded(); std::this_thread::sleep_until(due)) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // frame_ advances only while a resize is pending, and a further size event moves the mark
        // up to it, which restarts the count. Noted at 5, the resize is laid out when frame_
        // reaches 17, on the twelfth pass.
        if (resizedOnFrame_ && ++frame_ - *resizedOnFrame_ >= kSettlingFrames)
            followWindow();
        // Events are still polled when nothing is animating, or the event that restores the window
        // would never be seen.
        if (director->isAnimating()) {
            director->step();
            director->drawToView();
        }
        const std::chrono::duration<double> interval(director->getFrameInterval());
        // Counting from the last due time keeps small delays from adding up; the lower bound of
        // now keeps a slow frame from being followed by a burst. At 60 frames a second, after a
        // due time of 0 ms, work that ends at 10 ms waits until 16.7, and work that ends at 40 ms
        // goes straight on.
        due = std::max(due + std::chrono::duration_cast<Time::duration>(interval), Time::now());
    }
    return EXIT_SUCCESS;
}

void FrameLoop::handle(const SDL_Event& event)
{
    TextInput* input = TextInput::focused();
    switch (event.type) {
    case SDL_QUIT: return Director::getInstance()->end();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            resizedOnFrame_ = frame_;
        else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setInBackground(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            setInBackground(false);
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            EventDispatcher::touchBegan(kMouseFinger, toWorld(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            EventDispatcher::touchEnded(kMouseFinger, toWorld(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION: return EventDispatcher::touchMoved(kMouseFinger, toWorld(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return handleWheel(event.wheel);
    case SDL_KEYDOWN: return handleKey(event.key);
    case SDL_TEXTINPUT: return input ? input->insertText(event.text.text) : void();
    case SDL_TEXTEDITING: return input ? input->setComposition(event.edit.text) : void();
    }
}

void FrameLoop::followWindow()
{
    // Ends the count, so the loop does not come back here on the next pass.
    resizedOnFrame_.reset();
    Director* director = Director::getInstance();
    // Read before the view follows the window, to tell whether the design size really changed; if
    // not, the application is spared a new layout.
    const Size visible = director->getWinSize();
    if (director->getView()->followWindow() && director->getWinSize() != visible)
        application_.onScreenResized();
}

void FrameLoop::setInBackground(bool inBackground)
{
    // Restored and maximised both mean foreground, and may come when the window was never
    // minimised. Only a real change passes, so the application gets its two calls in turn.
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    // The button may be released while the window is away, so no touch is left open across the
    // change.
    EventDispatcher::cancelTouches();
    inBackground ? application_.onBackground() : application_.onForeground();
}

} // namespace tolvy
