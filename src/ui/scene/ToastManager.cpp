/*
 * Lists one scene's toasts, with at most one showing for each name. add hides the namesake,
 * attaches the newcomer and shows it; closing takes it off the list.
 */
#include "ui/scene/ToastManager.h"

#include "ui/scene/TScene.h"

namespace tolvy {
namespace {

// A toast that waits for a touch is still given this long to be read.
constexpr float kLeastStickySeconds = 3;

} // namespace

ToastManager::ToastManager(TScene* scene) : scene_(scene)
{
    // A duration of 0 marks a toast that stays until a touch, which only starts its countdown.
    TUI::onScreenTouch(scene, [this](Vec2, bool) {
        for (ToastBase* toast : std::vector(toasts_)) {
            if (toast->getDuration() == 0)
                toast->scheduleToHide(kLeastStickySeconds);
        }
        return false;
    });
}

void ToastManager::add(ToastBase* toast)
{
    std::erase_if(toasts_, [](ToastBase* listed) { return !listed->getNode(); });
    // Hiding can run onClosed, which erases from toasts_, hence the copy. Nameless toasts replace
    // nothing.
    for (ToastBase* listed : std::vector(toasts_)) {
        if (!toast->getName().empty() && listed->getName() == toast->getName())
            listed->hide();
    }
    toast->onClosed(guarded(scene_, [this, toast] { std::erase(toasts_, toast); }));
    toasts_.emplace_back(toast);
    if (!toast->getNode()->getParent())
        scene_->getContent()->addChild(toast->getNode(), TUI::nextZOrder());
    toast->whenInit();
    toast->show();
}

void ToastManager::raise()
{
    for (ToastBase* toast : toasts_) {
        if (Node* node = toast->getNode(); node && node->getParent() == scene_->getContent())
            TUI::topMost(node);
    }
}

void ToastManager::closeAll()
{
    // The list is emptied first, so callbacks that erase from toasts_ cannot disturb this loop.
    for (ToastBase* toast : std::exchange(toasts_, {}))
        toast->hide();
}

} // namespace tolvy
