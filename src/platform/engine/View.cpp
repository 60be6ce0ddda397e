#include "platform/engine/View.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <malloc.h>

namespace tolvy {
namespace {

// A window stands for a phone's screen, which is about this high, however many pixels it has.
constexpr float kScreenHeightInches = 2.7f;
constexpr int kHiddenWindowSide = 16;
// The shapes of phones, and of the screens that the layouts are made for.
constexpr float kNarrowest = 3.f / 2;
constexpr float kWidest = 19.5f / 9;
// A software driver gathers each frame's commands in blocks that it frees once the frame is drawn, a few megabytes on
// a busy frame. Handed back to the system, they would have to be faulted in again on the next frame, which cost the
// table about a fifth of its frame; below this much, freed memory stays with the process.
constexpr int kKeptFreeBytes = 32 << 20;

ContextAttributes contextAttributes;

} // namespace

void View::setContextAttributes(const ContextAttributes& attributes)
{
    contextAttributes = attributes;
}

View* View::open(const std::string& title, Size frame)
{
    auto* view = make<View>(frame);
    view->onScreen_ = true;
    return view->createWindow(title) ? view : nullptr;
}

View* View::offScreen(Size frame)
{
    return make<View>(frame);
}

std::string View::lastError()
{
    return SDL_GetError();
}

bool View::createWindow(const std::string& title)
{
    // Signals are the launcher's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!onScreen_)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (onScreen_ && (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("no display was found");
        return false;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, contextAttributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, contextAttributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, contextAttributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, contextAttributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, contextAttributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, contextAttributes.stencil);

    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    const Size size = onScreen_ ? frame_ : Size(kHiddenWindowSide, kHiddenWindowSide);
    const Uint32 kind = onScreen_ ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_OPENGL | kind);
    // The window and its context last as long as the process, and with them every texture.
    if (!window || !SDL_GL_CreateContext(window))
        return false;
    window_ = window;
    SDL_StopTextInput();
    return true;
}

Size View::laidOutShape(Size pixels)
{
    if (!(pixels.width > 0 && pixels.height > 0))
        return pixels;
    const float ratio = pixels.width / pixels.height;
    if (ratio > kWidest)
        return {std::round(pixels.height * kWidest), pixels.height};
    if (ratio < kNarrowest)
        return {pixels.width, std::round(pixels.width / kNarrowest)};
    return pixels;
}

bool View::resize(Size pixels)
{
    const Size shape = laidOutShape(pixels);
    if (!(shape.width > 0 && shape.height > 0) || shape == frame_)
        return false;
    frame_ = shape;
    return true;
}

bool View::followWindow()
{
    if (!window_ || !onScreen_)
        return false;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return resize(Size(width, height));
}

bool View::makeCurrent()
{
    return window_ || createWindow({});
}

Rect View::getViewport() const
{
    if (!onScreen_)
        return {{}, frame_};
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const Size fitted = frame_ * std::min(width / frame_.width, height / frame_.height);
    return {std::floor((width - fitted.width) / 2), std::floor((height - fitted.height) / 2), std::round(fitted.width),
            std::round(fitted.height)};
}

Vec2 View::toViewportFraction(Vec2 windowPoint) const
{
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    const Size fitted = frame_ * std::min(width / frame_.width, height / frame_.height);
    return {0.5f + (windowPoint.x - width / 2.f) / fitted.width, 0.5f - (windowPoint.y - height / 2.f) / fitted.height};
}

float View::getDotsPerInch() const
{
    return frame_.height / kScreenHeightInches;
}

void View::present()
{
    // A hidden window has nothing to swap, so the swap does not hand the frame to the driver, which would keep one
    // frame after another until they filled its limit.
    if (!onScreen_)
        glFlush();
    SDL_GL_SwapWindow(window_);
}

void View::setKeepScreenOn(bool keepOn)
{
    keepsScreenOn_ = keepOn;
    if (onScreen_)
        keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void View::startTextEntry(const Rect& box)
{
    if (!onScreen_)
        return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const SDL_Rect area{static_cast<int>(box.minX() * width), static_cast<int>((1 - box.maxY()) * height),
                        static_cast<int>(box.size.width * width), static_cast<int>(box.size.height * height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void View::stopTextEntry()
{
    if (onScreen_)
        SDL_StopTextInput();
}

std::string View::getClipboard() const
{
    if (!onScreen_)
        return clipboard_;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void View::setClipboard(const std::string& text)
{
    clipboard_ = text;
    if (onScreen_)
        SDL_SetClipboardText(text.c_str());
}

} // namespace tolvy
