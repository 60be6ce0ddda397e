/*
 * Advances and draws the running scene frame by frame. `step` runs posted work and the ticker,
 * then enters a waiting scene and drains the autorelease pool. Drawing is separate: `collect`
 * gathers the scene in the renderer, which then goes to the view or to an off-screen picture.
 */
#include "platform/engine/Director.h"

#include "platform/engine/base/Clock.h"
#include "platform/engine/base/MainThread.h"
#include "platform/engine/graphics/RenderTexture.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/scene/Ticker.h"
#include "platform/engine/services/Files.h"
#include "platform/engine/text/TextLayout.h"

#include <algorithm>
#include <fmt/format.h>

namespace tolvy {
namespace {

/// The most that one frame moves the nodes on. A frame that took longer, because the window or the machine stalled,
/// moves them on by this much only, so that what is under way goes on from where it was rather than jumping to its end.
constexpr float kLongestStepSeconds = 0.25f;

} // namespace

Director* Director::getInstance()
{
    static auto* instance = new Director;
    return instance;
}

Size Director::getWinSize() const
{
    // Rounded up to whole units so that the scene covers the right edge; the 0.01 absorbs float
    // noise, so 2400.005 gives 2400 and not 2401.
    return view_ ? Size(std::ceil(view_->getFrameSize().width / getViewScale() - 0.01f), design_.height) : design_;
}

float Director::getViewScale() const
{
    return view_ ? view_->getFrameSize().height / design_.height : 1;
}

void Director::replaceScene(Node* scene)
{
    // A scene still waiting was never entered, so it gets `cleanup` without `onExit`. Asking again
    // for the same scene leaves it alone.
    if (const Retained<Node> skipped = std::exchange(nextScene_, scene); skipped && skipped != scene)
        skipped->cleanup();
}

void Director::startAnimation()
{
    animating_ = true;
    // Without this, the time spent stopped would count as one long frame; now the next step
    // measures zero seconds.
    lastStep_.reset();
}

void Director::resume()
{
    paused_ = false;
    lastStep_.reset();
}

void Director::step()
{
    if (!animating_)
        return;
    const double now = Clock::now();
    const auto seconds = static_cast<float>(now - lastStep_.value_or(now));
    lastStep_ = now;
    // Moves a tenth of the way to the new value: from 0.020, a frame of 0.030 gives 0.021.
    smoothedFrameTime_ += (seconds - smoothedFrameTime_) / 10;

    // Posted work waits during a pause as well, but a change of scene still goes through.
    if (!paused_) {
        MainThread::runPosted();
        Ticker::tick(std::min(seconds, kLongestStepSeconds));
    }
    if (nextScene_)
        changeScene();
    AutoreleasePool::drain();
}

void Director::changeScene()
{
    EventDispatcher::cancelTouches();
    if (scene_) {
        scene_->onExit();
        scene_->cleanup();
    }
    // `nextScene_` is cleared before `onEnter`, so a scene that asks for another one while
    // entering leaves it for the next step.
    scene_ = std::exchange(nextScene_, nullptr);
    scene_->onEnter();
    scene_->onEnterTransitionFinished();
}

Renderer& Director::collect(Size pixels)
{
    const Size visible = getWinSize();
    const Transform toPixels{pixels.width / visible.width, 0, 0, pixels.height / visible.height};
    renderer_.begin(pixels, toPixels.d);
    if (scene_)
        scene_->visit(renderer_, toPixels, Color::White);
    if (showsStatistics_)
        drawStatistics(toPixels);
    return renderer_;
}

void Director::drawStatistics(const Transform& toPixels)
{
    // Read before the line itself is drawn, so the counts leave it out.
    const auto [drawCalls, vertices] = renderer_.getStatistics();
    const std::string line =
        fmt::format("{:.0f} fps, {} calls, {} vertices", 1 / smoothedFrameTime_, drawCalls, vertices);
    TextLayout(line, Font::get({}), 28).drawLine(renderer_, toPixels, 0, {10, 12}, Color::White);
}

void Director::drawToView()
{
    if (!view_->makeCurrent())
        return;
    const Rect viewport = view_->getViewport();
    collect(viewport.size).submit(viewport.origin);
    view_->present();
}

Image Director::capture(Size pixels)
{
    if (!view_ || !view_->makeCurrent())
        return {};
    RenderTexture target(pixels);
    target.draw(collect(pixels));
    return target.read();
}

void Director::captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done)
{
    // Runs in a later step that is not paused. `done` is called on failure too, with false and the
    // path.
    MainThread::post([this, fileName, done = std::move(done)] {
        const std::string path = Files::writableFolder() + fileName;
        const bool saved = view_ && Files::isInside(fileName) && capture(view_->getViewport().size).savePng(path);
        if (done)
            done(saved, path);
    });
}

} // namespace tolvy
