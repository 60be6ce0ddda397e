#include "network/connection/SceneTimer.h"

#include "core/text/R.h"
#include "network/connection/NetworkScreen.h"
#include "platform/engine/scene/Node.h"

namespace tolvy {
namespace {

// The shipped text, so that a text from the server cannot rename a running timer and leave it beyond cancelling.
std::string nameOf(Key key)
{
    return R::text(key, true);
}

} // namespace

void SceneTimer::repeat(float seconds, std::function<void()> callback) const
{
    if (Node* scene = NetworkScreen::get().activeScene())
        scene->schedule(nameOf(key_), seconds, std::move(callback));
}

void SceneTimer::once(float seconds, std::function<void()> callback) const
{
    if (Node* scene = NetworkScreen::get().activeScene())
        scene->scheduleOnce(nameOf(key_), seconds, std::move(callback));
}

void SceneTimer::cancel() const
{
    if (Node* scene = NetworkScreen::get().activeScene())
        scene->unschedule(nameOf(key_));
}

} // namespace tolvy
