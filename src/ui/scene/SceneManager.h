#pragma once

#include "ui/scene/SceneFactory.h"
#include "ui/scene/TScene.h"

namespace tolvy {

/// The one way from screen to screen. It keeps the back stack; going back builds the earlier scene anew.
class SceneManager {
public:
    /// The first call also registers the handlers of the server's application-wide pushes.
    static SceneManager* getInstance();

    /// It is not owned.
    void setSceneFactory(SceneFactory* factory) { factory_ = factory; }

    /// Null before the first scene. It changes at once on a switch, before the new scene is on screen.
    TScene* getActiveScene() const { return active_; }
    Node* getActiveContent() const { return active_ ? active_->getContent() : nullptr; }
    SceneId getActiveSceneId() const { return active_ ? active_->sceneId() : SceneId::None; }
    SceneId getPrevSceneId() const { return previousId_; }
    SceneState* getSceneState() const { return stack_.empty() ? nullptr : stack_.back().get(); }

    // A switch to the scene that is active does nothing at all.
    void switchScene(SceneState* state);
    void switchScene(SceneId id, Callback onInit = {});
    void switchSceneToast(SceneId id, const std::string& text);
    void switchSceneAlert(SceneId id, const std::string& text);
    void switchSceneAlertShop(SceneId id, const std::string& text);

    void switchToRoom(Callback onInit = {});
    void switchToRoom(int8_t room, Callback onInit = {});
    void switchToRoomWithToast(int8_t room, const std::string& text);
    void switchToRoomWithAlert(int8_t room, const std::string& text);
    void switchToRoomWithAlertShop(int8_t room, const std::string& text);
    void switchToTable(int8_t room, int32_t table);

    /// From the first scene it ends the application.
    void switchBack();
    /// Shows a scene with nothing to go back to.
    void openScene(SceneState* state);

    /// A notice about money: runs it now or, on the login screen and at the table, once the next scene is up. It
    /// belongs to the player whose message is being handled (`Wallet::handling`), and waits for a scene of theirs;
    /// when that player is not the one signed in, nobody is told. A notice that waits outlives a change of scene: one
    /// whose dialog the player has not closed when the scene goes is told on the next scene where notices show.
    void addPendingAction(Callback action);

    /// Scenes change without a transition.
    Node* getTransition(Node* /*scene*/, int /*type*/, float /*seconds*/) { return nullptr; }

    /// Runs before the first scene is built, once the texts and settings are loaded.
    static inline Callback onFirstScene;

private:
    SceneManager() = default;

    void registerEvents();
    void showScene(SceneState* state);
    void closeActiveScene();

    struct PendingAction {
        int32_t owner;
        Callback action;
    };
    /// A notice told on the active scene, with the dialogs that it opened there.
    struct Told {
        PendingAction notice;
        std::vector<Weak<TDialog>> dialogs;
    };

    /// Takes what the scene can run: what the player signed in now is owed.
    std::vector<PendingAction> takeOwnPendingActions();
    void keepPendingActions(std::vector<Callback> actions);
    void tell(PendingAction notice);

    std::vector<Retained<SceneState>> stack_;
    std::vector<PendingAction> pendingActions_;
    /// What the scene being shown is to tell once it is up.
    std::vector<PendingAction> due_;
    std::vector<Told> told_;
    SceneFactory* factory_ = nullptr;
    Retained<TScene> active_;
    SceneId previousId_ = SceneId::None;
};

} // namespace tolvy
