#include "app/GameApp.h"

#include "app/Wiring.h"
#include "core/content/TAudioEngine.h"
#include "network/connection/ReconnectManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/base/EngineLog.h"
#include "scenes/Scenes.h"
#include "ui/layout/Scaler.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {
namespace {

constexpr Size kOwnWindow{960, 640};
constexpr double kFrameInterval = 1.0 / 60;

} // namespace

void GameApp::initContextAttributes()
{
    View::setContextAttributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApp::onLaunch()
{
    engineLog("GameApp::onLaunch");
    Director* director = Director::getInstance();
    if (!director->getView())
        director->setView(View::open("tolvy", kOwnWindow));
    director->setDesignResolution(Scaler::kDesign);
    director->setFrameInterval(kFrameInterval);

    wireLayers();
    if (!scenes_)
        scenes_ = new Scenes;
    SceneManager::getInstance()->setSceneFactory(scenes_);
    SceneManager::getInstance()->switchScene(scenes_->getDefaultSceneId());
    return true;
}

// The connection's threads go on meanwhile, and the server's events pile up.
void GameApp::onBackground()
{
    engineLog("GameApp::onBackground");
    Director::getInstance()->stopAnimation();
    Director::getInstance()->pause();
    ReconnectManager::getInstance()->pause();
    TAudioEngine::stopMusic();
    TAudioEngine::stopEffects();
}

void GameApp::onForeground()
{
    engineLog("GameApp::onForeground");
    Director::getInstance()->startAnimation();
    Director::getInstance()->resume();
    ReconnectManager::getInstance()->unpause();
    if (const Retained<TScene> scene = SceneManager::getInstance()->getActiveScene()) {
        scene->unpause();
        scene->playMusic();
    }
}

void GameApp::onScreenResized()
{
    engineLog("GameApp::onScreenResized");
    // Only the layout follows the new shape: the scene, its dialogs and whatever it waits for stay as they are.
    if (TScene* scene = SceneManager::getInstance()->getActiveScene())
        scene->takeNewShape();
}

} // namespace tolvy

extern "C" void tolvyLibraryLoaded()
{
    tolvy::engineLog("main: the library is loaded");
    // It lives as long as the process; `Application::current` knows it.
    new tolvy::GameApp;
}
