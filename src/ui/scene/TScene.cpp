/*
 * Builds a screen from a background node and a content node above it, and runs its life from
 * entering to closing. SceneManager sets the state and calls initScene; once the scene has
 * entered, the hooks and the state's actions run, and update starts to do its work in each frame.
 * A hook may switch scenes and so close this one midway, which is why ready_ and closed_ are
 * tested between steps.
 */
#include "ui/scene/TScene.h"

#include "core/cache/AsyncCallbacks.h"
#include "core/content/SoundMap.h"
#include "core/content/TAudioEngine.h"
#include "core/settings/AppSettings.h"
#include "core/util/Log.h"
#include "host/Native.h"
#include "ids/Setting.h"
#include "network/connection/AsyncManager.h"
#include "network/connection/ServerAPI.h"
#include "ui/scene/EventListenerManager.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {

TScene::TScene(SceneId id, TUI::FitMode fitMode, float designSize) : fitMode_(fitMode), designSize_(designSize)
{
    // The tag is the only place where the id is kept; sceneId() reads it back, so the tag must not
    // be used for anything else.
    setTag(static_cast<int>(id));
}

void TScene::initScene()
{
    TUI::keepPlaced(this, [this] { TUI::fitScreen(this); });

    addChild(background_ = Node::create());
    TUI::keepPlaced(background_, [this] { TUI::fitScreen(background_); });
    TUI::border(background_, Color::Red);

    addChild(content_ = Node::create());
    TUI::keepPlaced(content_, [this] { TUI::fitScreen(content_, fitMode_, designSize_); });
    TUI::border(content_, Color::Yellow);

    // The two nodes exist by now but are still empty, so whatever this hook adds to them comes
    // before the scene's own widgets.
    callIfSet(onBuilding, this);
    initBackground(background_);
    initContent(content_);
    scheduleUpdate();
}

void TScene::takeNewShape()
{
    TUI::placeAgain(this);
}

void TScene::setBackground(Sprite* sprite)
{
    background_->addChild(sprite);
    TUI::keepPlaced(sprite, [sprite] { TUI::scaleFit(sprite, true, false); });
}

void TScene::onEnterTransitionFinished()
{
    Layer::onEnterTransitionFinished();
    onOpened();
    onInit();
    // Any of these steps may already have switched to another scene.
    if (state_ && !closed_)
        state_->whenInit();
    TUI::onKey(this, [this](Node*, KeyCode key) {
        if (key == KeyCode::Back && ready_)
            onBack();
    });
    // A hook above may have closed the scene; setting true here regardless would bring its updates
    // and back key to life again.
    ready_ = !closed_;
}

void TScene::update(float seconds)
{
    // A closure or an event may switch the scene, and the rest then belongs to the next one.
    if (ready_)
        AsyncManager::getInstance()->next();
    if (ready_)
        serveNextEvent();
    if (ready_)
        onUpdate(seconds);
}

void TScene::processEvent(BKEvent* event)
{
    ServerAPI::processEvent(event);
}

void TScene::onClosed()
{
    // Both flags are needed: ready_ stops the remaining steps of a running update, and closed_
    // keeps onEnterTransitionFinished, if that is still running, from making the scene ready
    // again.
    ready_ = false;
    closed_ = true;
    unscheduleAll();
    stopAllActions();

    // A reading of zero or less never clears the textures, however high the threshold.
    const double freeMemory = Native::getInstance()->getFreeMem();
    if (freeMemory > 0 && freeMemory < AppSettings::getInstance()->getInt(Setting::LowMemoryThreshold))
        TextureCache::clear();
    // Both are shared between scenes. SceneManager closes the old scene before it creates the
    // next, so what the new one registers is not lost here.
    EventListenerManager::getInstance()->clear();
    AsyncCallbacks::getInstance()->clear();
}

void TScene::onBack()
{
    // One press does one thing: it is swallowed while the screen is locked, else it closes a
    // dialog, and only with none to close does it leave the scene.
    if (Loadings::isLockingScreen())
        debug("TScene::onBack screen is locking");
    else if (!dialogs_.closeActive())
        switchBack();
}

void TScene::switchScene(SceneId id)
{
    SceneManager::getInstance()->switchScene(id);
}

void TScene::switchScene(SceneState* state)
{
    SceneManager::getInstance()->switchScene(state);
}

void TScene::switchBack()
{
    SceneManager::getInstance()->switchBack();
}

// SceneManager calls playMusic only when this differs from the old scene's value, so the lobby
// music runs on unbroken from MainLobby to GameLobby.
Sound TScene::getBackgroundMusicId()
{
    switch (sceneId()) {
    case SceneId::Login:
    case SceneId::Table: return Sound::None;
    case SceneId::MainLobby:
    case SceneId::GameLobby: return Sound::LobbyMusic;
    default: return Sound::SceneMusic;
    }
}

void TScene::playMusic()
{
    const Sound id = getBackgroundMusicId();
    // None stops the music, while an id that the map has no sound for leaves the current music
    // playing.
    if (id == Sound::None)
        TAudioEngine::stopMusic();
    else if (SoundData* music = SoundMap::getInstance()->get(id))
        music->play(true);
}

} // namespace tolvy
