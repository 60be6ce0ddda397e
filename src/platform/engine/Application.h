#pragma once

namespace tolvy {

/// The bits of each channel of the drawing surface.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

/// The hooks through which the host starts the program and tells it when it loses and regains the screen.
class Application {
public:
    /// The one application that has been created; null before that.
    static Application* current();

    Application();
    virtual ~Application();

    /// Called before the drawing surface exists.
    virtual void initContextAttributes() {}
    /// False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The screen has changed its shape, and with it the visible width of the design.
    virtual void onScreenResized() {}
};

} // namespace tolvy

/// The library's entry point: the host calls it once after loading, and it creates the application.
extern "C" void tolvyLibraryLoaded();
