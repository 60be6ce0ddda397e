/*
 * Finds or builds one tagged spinner overlay on a node and starts or stops it. The screen calls
 * pass on the active scene's content and the dialog calls pass on the dialog's body, so both end
 * in the same node-level code. No lock is recorded here: the tagged child is the state, and each
 * call looks it up again.
 */
#include "ui/widgets/Loadings.h"

#include "core/content/AnimationMap.h"
#include "ids/Clip.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ui/actions/DBNode.h"
#include "ui/dialog/DialogCommon.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr int kOverlayTag = 9999;
constexpr int kOverlayZOrder = 9999;
constexpr float kDimOpacity = 0.5f;

Node* screen()
{
    return SceneManager::getInstance()->getActiveContent();
}

LoadingBase* overlayOf(Node* node)
{
    return node ? dynamic_cast<LoadingBase*>(node->getChildByTag(kOverlayTag)) : nullptr;
}

// Only the spinner gets the tag that `overlayOf` searches for; the mask is its sibling and is
// handed to it through `create`.
LoadingBase* createOverlay(Node* node, Clip spinner, float maskOpacity)
{
    Sprite* mask = TSprite::sprite(Picture::Mask);
    TUI::opacity(mask, maskOpacity);
    node->addChild(mask, kOverlayZOrder);
    TUI::keepPlaced(mask, [mask] { TUI::fit(mask); });

    LoadingBase* overlay =
        LoadingBase::create(AnimationMap::getInstance()->get(Animation::Loading)->create(R::text(spinner)), mask);
    node->addChild(overlay, kOverlayZOrder, kOverlayTag);
    TUI::keepPlaced(overlay, [overlay] { TUI::center(overlay); });
    return overlay;
}

LoadingBase* lock(Node* node, Clip spinner, float maskOpacity)
{
    if (!node)
        return nullptr;
    // An overlay already there keeps the spinner and mask opacity of its first lock; the new
    // arguments count only when one is built.
    LoadingBase* overlay = overlayOf(node) ? overlayOf(node) : createOverlay(node, spinner, maskOpacity);
    overlay->start();
    return overlay;
}

// Lets a null overlay through, so that the timed locks return null just as the plain ones do.
LoadingBase* timingOut(LoadingBase* overlay, float seconds, Callback onTimeout)
{
    if (overlay)
        overlay->onTimeout(std::move(onTimeout), seconds);
    return overlay;
}

} // namespace

LoadingBase* Loadings::lockScreen(bool dim)
{
    return lock(screen(), Clip::One, dim ? kDimOpacity : 0);
}

LoadingBase* Loadings::lockScreenTimeout(float seconds, Callback onTimeout)
{
    return timingOut(lockScreen(), seconds, std::move(onTimeout));
}

// Looks up the content that is active now, so a lock on another scene's content is not reached
// from here.
void Loadings::unlockScreen()
{
    unlockNode(screen());
}

bool Loadings::isLockingScreen()
{
    return isLockingNode(screen());
}

LoadingBase* Loadings::lockNode(Node* node)
{
    return lock(node, Clip::Two, 0);
}

LoadingBase* Loadings::lockNodeTimeout(Node* node, float seconds, Callback onTimeout)
{
    return timingOut(lockNode(node), seconds, std::move(onTimeout));
}

void Loadings::unlockNode(Node* node)
{
    if (LoadingBase* overlay = overlayOf(node))
        overlay->forceStop();
}

bool Loadings::isLockingNode(Node* node)
{
    // Finding an overlay is not enough: it counts only while it reports that it is loading.
    return overlayOf(node) && overlayOf(node)->isLoading();
}

// `dialog` must not be null here, unlike in `unlockDialog`.
LoadingBase* Loadings::lockDialog(DialogCommon* dialog)
{
    return lockNodeTimeout(dialog->getBody(), LoadingBase::MAX_DURATION, guarded(dialog, [dialog] {
                               dialog->close(true);
                               Toasts::top(Text::LoadingTimedOut);
                           }));
}

void Loadings::unlockDialog(DialogCommon* dialog)
{
    if (dialog)
        unlockNode(dialog->getBody());
}

} // namespace tolvy
