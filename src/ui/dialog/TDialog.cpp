#include "ui/dialog/TDialog.h"

#include "core/content/SoundMap.h"
#include "core/util/Log.h"
#include "ui/actions/Effects.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {
namespace {

constexpr int kBuildingZOrder = -9999;

} // namespace

TDialog::TDialog(std::string name, bool allowDuplicate) : dialogName(std::move(name)), allowDuplicate(allowDuplicate)
{
    setName("dialog");
}

void TDialog::init()
{
    if ((mask_ = createMask())) {
        TUI::onClick(mask_, [this](Node*) {
            if (closesOnMaskTap)
                close(true);
        });
    }
    if ((content_ = createContent()))
        TUI::onClick(content_);
}

void TDialog::open()
{
    TScene* scene = SceneManager::getInstance()->getActiveScene();
    if (!scene || openNumber_ != 0)
        return;
    scene->getDialogManager()->open(this);
    TUI::keepPlaced(this, [this] {
        setContentSize(TUI::screenSize());
        TUI::alignCenter(this);
        if (mask_)
            TUI::fitScreen(mask_);
        if (content_)
            TUI::center(content_);
    });
    onOpen();
}

void TDialog::onOpen()
{
    callIfSet(openHook);
    // The content is built with the dialog below all its siblings. Put back, it is also the newest of any that share
    // its order, so it is drawn over them.
    const int zOrder = getZOrder();
    setZOrder(kBuildingZOrder);
    onInit();
    setZOrder(zOrder);
    // One that waits is shown, with its sound, when its turn comes.
    if (!closing_ && !waiting_)
        Effects::openDialog(this, Effects::kDialogSeconds, [this](Node*) { onOpened(); });
}

void TDialog::onOpened()
{
    callIfSet(openedHook);
    const bool isAtTable = SceneManager::getInstance()->getActiveSceneId() == SceneId::Table;
    SoundMap::play(isAtTable ? Sound::DialogOpenAtTable : Sound::DialogOpen);
}

void TDialog::close(bool dismissed, Callback after)
{
    if (closing_)
        return;
    SoundMap::play(Sound::DialogClose);
    if (onClosing(dismissed))
        forceClose(dismissed, std::move(after));
}

void TDialog::forceClose(bool dismissed, Callback after)
{
    if (std::exchange(closing_, true))
        return;
    Effects::closeDialog(this, Effects::kDialogSeconds, guarded(this, [this] {
                             if (auto* scene = findAncestor<TScene>())
                                 scene->getDialogManager()->onDialogClosed(this);
                             removeFromParent();
                         }));
    // What the player chose counts from the tap: the effect is only a look, and a Back, a change of scene or another
    // dialog that comes during it must not lose the choice.
    const Retained<TDialog> held = this;
    onClosed(dismissed);
    callIfSet(after);
}

void TDialog::onClosed(bool dismissed)
{
    debug("TDialog::onClosed %d", openNumber_);
    callIfSet(closedHook, dismissed);
}

} // namespace tolvy
