#pragma once

#include "support/Driver.h"
#include "ui/scene/SceneId.h"

namespace tolvy {

class SceneFactory;
class TDialog;
class TScene;

/// The real client under the driver, with the desktop's Java host unless a scripted one has been started.
class App : public Driver {
public:
    explicit App(Size screen = defaultScreen());

    /// Starts the client and steps to its first scene. With no factory the scenes are the game's own.
    void launch(SceneFactory* scenes = nullptr);
    void background();
    void foreground();

    TScene* scene() const;
    SceneId sceneId() const;
    /// Until that scene is on screen and serves events.
    void waitForScene(SceneId id, double seconds = 30);

    /// The dialog on top, or null.
    TDialog* dialog() const;
    /// Until a dialog is on top and has finished opening: the one on top then, since another may have come over the
    /// first as it opened.
    TDialog* waitForDialog(double seconds = 30);
    /// Whether it shows and has stopped growing, so that its buttons stay where a tap finds them.
    static bool hasOpened(const TDialog* dialog);
    void waitForNoDialog(double seconds = 30);
    void waitForText(const std::string& part, double seconds = 30);
};

} // namespace tolvy
