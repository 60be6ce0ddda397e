#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"

#include <string>

struct SDL_Window;

namespace tolvy {

/// The screen of the device: a window with its GL context, and what else the system offers through it.
class View : public Ref {
public:
    static void setContextAttributes(const ContextAttributes& attributes);
    /// Null when there is no usable display or GL; `lastError` then says why.
    static View* open(const std::string& title, Size frame);
    /// A view that nobody sees. It starts GL only when something is captured.
    static View* offScreen(Size frame);
    static std::string lastError();

    explicit View(Size frame) : frame_(frame) {}

    /// The shape of a screen of that many pixels that the layouts are made for: itself, unless it is narrower than
    /// 3:2 or wider than 19.5:9, which are cut to the nearest of the two.
    static Size laidOutShape(Size pixels);

    /// The size in pixels, which fixes the aspect ratio.
    Size getFrameSize() const { return frame_; }
    /// Takes another size, within the shapes that the layouts are made for. True when the frame changed.
    bool resize(Size pixels);
    /// Resizes a view on screen to its window.
    bool followWindow();
    /// The largest part of the window that has the frame's ratio, in pixels from the bottom-left corner.
    Rect getViewport() const;
    /// A point of the window, from its top-left corner, as fractions of the viewport from its bottom-left one.
    Vec2 toViewportFraction(Vec2 windowPoint) const;
    float getDotsPerInch() const;

    bool isOnScreen() const { return onScreen_; }
    bool makeCurrent();
    void present();

    void setKeepScreenOn(bool keepOn);
    bool keepsScreenOn() const { return keepsScreenOn_; }
    /// Shows the system's text entry beside a box, given as fractions of the viewport.
    void startTextEntry(const Rect& box);
    void stopTextEntry();
    std::string getClipboard() const;
    void setClipboard(const std::string& text);

private:
    bool createWindow(const std::string& title);

    Size frame_;
    SDL_Window* window_ = nullptr;
    bool onScreen_ = false;
    bool keepsScreenOn_ = false;
    std::string clipboard_;
};

} // namespace tolvy
