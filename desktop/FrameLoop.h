#pragma once

union SDL_Event;

namespace tolvy {

class Application;

/// Plays the phone for an application in a window: the mouse is a finger, Escape is the back key, and minimising sends
/// it to the background.
class FrameLoop {
public:
    explicit FrameLoop(Application& application) : application_(application) {}

    /// Opens the window, launches the application and runs its frames until it ends. Gives the exit status.
    int run();

private:
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);

    Application& application_;
    bool inBackground_ = false;
};

} // namespace tolvy
