#pragma once

#include "platform/engine/View.h"
#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/scene/Node.h"

namespace tolvy {

/// Runs the frames: it owns the view and the running scene, steps them and draws them.
class Director {
public:
    static Director* getInstance();

    View* getView() const { return view_; }
    void setView(View* view) { view_ = view; }

    /// The design's height always fills the screen; the visible width follows the view's aspect ratio.
    void setDesignResolution(Size design) { design_ = design; }
    /// The visible area in design units.
    Size getWinSize() const;
    /// Pixels of the view for one design unit.
    float getViewScale() const;

    double getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    bool showsStatistics() const { return showsStatistics_; }
    void setShowsStatistics(bool shows) { showsStatistics_ = shows; }

    Node* getRunningScene() const { return scene_; }
    /// Takes effect at the end of the frame; when it is asked twice in a frame, the first scene never runs.
    void replaceScene(Node* scene);

    /// While the animation is stopped there are no frames at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// While paused, frames are drawn but time stands still for the nodes.
    void pause() { paused_ = true; }
    void resume();
    /// Asks the host to end the process after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// One frame without its drawing: posted work, actions, timers, the change of scene, the autorelease pool. The
    /// nodes move on by the time since the last frame, but by a quarter of a second at most.
    void step();
    /// Collects the running scene's triangles for a target of that many pixels.
    Renderer& collect(Size pixels);
    /// Draws the running scene on the view.
    void drawToView();
    /// The running scene as a picture of that many pixels; empty when there is no GL.
    Image capture(Size pixels);
    /// Saves the next frame as a PNG file in the writable folder, then reports whether that worked, and the path.
    void captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done);

private:
    void changeScene();
    void drawStatistics(const Transform& toPixels);

    Retained<View> view_;
    Retained<Node> scene_;
    Retained<Node> nextScene_;
    Renderer renderer_;
    Size design_{1920, 1080};
    double frameInterval_ = 1.0 / 60;
    std::optional<double> lastStep_;
    float smoothedFrameTime_ = 1.f / 60;
    bool showsStatistics_ = false;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
};

} // namespace tolvy
