/*
 * Runs the real game inside a test: starts the Java host, launches the app, and offers waits that
 * advance the driver's frames until a scene, dialog or text is there. Constructing the object
 * comes before launch(), because it brings up the host.
 */
#include "support/App.h"

#include "JavaHost.h"
#include "app/GameApp.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {

App::App(Size screen) : Driver(screen)
{
    if (std::string why; !JavaHost::start(why))
        throw std::runtime_error(why);
}

void App::launch(SceneFactory* scenes)
{
    (new GameApp(scenes))->onLaunch();
    step();
}

void App::background()
{
    Application::current()->onBackground();
}

void App::foreground()
{
    Application::current()->onForeground();
}

TScene* App::scene() const
{
    return SceneManager::getInstance()->getActiveScene();
}

SceneId App::sceneId() const
{
    return SceneManager::getInstance()->getActiveSceneId();
}

void App::waitForScene(SceneId id, double seconds)
{
    waitUntil([&] { return sceneId() == id && scene()->isReady(); }, seconds,
              "scene " + std::to_string(static_cast<int>(id)));
}

TDialog* App::dialog() const
{
    return scene()->getDialogManager()->getActiveDialog();
}

TDialog* App::waitForDialog(double seconds)
{
    // Two frames more, for what its opening calls.
    const auto isSettled = [&] {
        const Weak<TDialog> shown = dialog();
        if (!hasOpened(shown.get()))
            return false;
        // Running frames inside the condition can close or replace the dialog, hence the weak
        // reference and the second look at which dialog is active.
        runFor(2 * kFrame);
        return shown && dialog() == shown.get() && hasOpened(shown.get());
    };
    waitUntil(isSettled, seconds, "a dialog");
    return dialog();
}

bool App::hasOpened(const TDialog* dialog)
{
    // The content's actions are its opening movement; while they run, the dialog does not count as
    // open. One without content needs only to be visible.
    return dialog && dialog->isVisible() && (!dialog->getContent() || !dialog->getContent()->hasActions());
}

void App::waitForNoDialog(double seconds)
{
    waitUntil([&] { return scene()->getDialogManager()->count() == 0; }, seconds, "the dialogs to close");
}

void App::waitForText(const std::string& part, double seconds)
{
    waitUntil([&] { return showsText(part); }, seconds, '"' + part + '"');
}

} // namespace tolvy
