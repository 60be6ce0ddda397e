#pragma once

#include "core/content/Sound.h"
#include "network/connection/NetworkHandlerDefault.h"
#include "platform/engine/scene/Layer.h"
#include "ui/dialog/DialogManager.h"
#include "ui/layout/Scaler.h"
#include "ui/layout/TSprite.h"
#include "ui/layout/TUI.h"
#include "ui/scene/SceneState.h"
#include "ui/scene/ToastManager.h"

namespace tolvy {

/// The base of every screen. Once it is up it serves, in each frame, one closure of the worker threads and one event
/// from the server.
class TScene : public Layer, public NetworkHandlerDefault {
public:
    explicit TScene(SceneId id, TUI::FitMode fitMode = TUI::FitMode::FixedHeight,
                    float designSize = Scaler::kDesign.height);

    SceneId sceneId() const { return static_cast<SceneId>(getTag()); }
    SceneState* getState() const { return state_; }
    void setState(SceneState* state) { state_ = state; }
    /// Whether it has finished entering and has not been closed.
    bool isReady() const { return ready_; }

    Node* getBackground() const { return background_; }
    /// Holds the scene's widgets, its dialogs and its toasts.
    Node* getContent() const { return content_; }
    DialogManager* getDialogManager() { return &dialogs_; }
    ToastManager* getToastManager() { return &toasts_; }

    /// Builds the scene.
    virtual void initScene();
    /// The screen has taken another shape. What is on it is sized and placed again where it is, with its kept
    /// placings (`TUI::keepPlaced`), dialogs and toasts included; nothing else changes, and nothing starts again.
    void takeNewShape();
    /// The scene is being replaced; its code may still run until the frame ends. An override calls its base.
    virtual void onClosed();

    /// The back key.
    virtual void onBack();
    virtual void switchScene(SceneId id);
    virtual void switchScene(SceneState* state);
    virtual void switchBack();
    virtual void switchHome() { switchScene(SceneId::MainLobby); }

    /// The connection is back.
    virtual void resumeReconnect() {}
    /// The application is back from the background, and was not disconnected meanwhile.
    virtual void resumePause() {}
    /// The application is back from the background.
    virtual void unpause() {}

    virtual Sound getBackgroundMusicId();
    virtual void playMusic();

    void onCustomEvent(BKEvent* event) override { processEvent(event); }
    virtual void processEvent(BKEvent* event);
    void onEnterTransitionFinished() override;
    void update(float seconds) override;

    /// Hears of every scene before its content is built; the developer tools attach their trigger here.
    static inline std::function<void(TScene*)> onBuilding;

protected:
    virtual void initBackground(Node* /*background*/) {}
    virtual void initContent(Node* /*content*/) {}
    virtual void onCreated() {}
    virtual void onOpened() {}
    /// The scene is up; its first requests go here.
    virtual void onInit() {}
    virtual void onUpdate(float /*seconds*/) {}

    /// Covers the screen with the picture.
    void setBackground(Sprite* sprite);
    void setBackground(const PictureName& name) { setBackground(TSprite::sprite(name)); }

private:
    Retained<Node> background_;
    Retained<Node> content_;
    ToastManager toasts_{this};
    DialogManager dialogs_{this};
    Retained<SceneState> state_;
    TUI::FitMode fitMode_;
    float designSize_;
    bool ready_ = false;
    bool closed_ = false;
};

} // namespace tolvy
