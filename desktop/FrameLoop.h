#pragma once

#include <optional>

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
    void followWindow();

    Application& application_;
    bool inBackground_ = false;
    /// The frame on which the window last changed its size, while the new size has yet to be laid out.
    std::optional<long> resizedOnFrame_;
    long frame_ = 0;
};

} // namespace tolvy
