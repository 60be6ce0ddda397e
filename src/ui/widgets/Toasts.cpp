/*
 * Builds toasts in two steps: a function wraps a node in a `ToastGeneric` and gives it the
 * callbacks it needs, then `add` hands it to the toast manager of the active scene. `top` and
 * `bottom` do both and share `slidingToast`, differing in direction. `tip` and `gameChat` stop
 * after the first step. The hide callbacks set here close the toast themselves, through
 * `hideWith`.
 */
#include "ui/widgets/Toasts.h"

#include "host/Native.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ui/actions/Effects.h"
#include "ui/layout/Placing.h"
#include "ui/layout/Scaler.h"
#include "ui/richtext/RichText.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

// The unscaled edges of the pictures.
constexpr Margins kStripCaps = allRound(10);
constexpr Margins kTipCaps{100, 5, 100, 5};
// The bubble beside a seat at the left or right, and the flipped one for any other side.
constexpr Margins kBubbleBesideCaps{30, 15, 30, 50};
constexpr Margins kBubbleCaps{30, 50, 30, 15};

constexpr float kSlideSeconds = 0.2f;
constexpr Size kStripPadding{50, 40};
constexpr float kRootPollSeconds = 0.025f;
constexpr float kRootFollowSeconds = 0.05f;
constexpr float kTipFontSize = 50;
constexpr float kBubbleFontSize = 45;
constexpr float kBubbleRise = 50;

ToastGeneric* toastOn(Node* node, float seconds, const std::string& name)
{
    ToastGeneric* toast = named("toast", ToastGeneric::create(node, seconds));
    toast->setName(name);
    return toast;
}

// Closing is left to the action's callback, so that the toast is not closed before its exit has
// played.
void hideWith(ToastGeneric* toast, Action* action)
{
    Effects::run(toast->getNode(), action, false, [toast](Node*) { toast->close(); });
}

/// `inwards` is +1 for a strip that comes up from the bottom edge, -1 for one that comes down from the top.
ToastGeneric* slidingToast(const Words& text, float seconds, const std::string& name, float inwards)
{
    // For a strip 100 high, `top` slides it in by -100, which is downwards, and out by +100. The
    // height is read inside the callbacks because `createSideToast` sets it only in its `onInit`.
    ToastGeneric* toast = Toasts::createSideToast(text, seconds, name);
    Node* strip = toast->getNode();
    toast->onShow([=] {
        inwards > 0 ? TUI::onBottom(strip, nullptr) : TUI::onTop(strip, nullptr);
        Effects::slideUp(strip, inwards * TUI::height(strip), kSlideSeconds);
    });
    toast->onHide([=] {
        hideWith(toast, act::moveBy(kSlideSeconds, {0, -inwards * TUI::height(strip)})->eased(Effects::settle()));
    });
    return toast;
}

void followCoordinateRoot(Node* strip)
{
    // The host may have shifted the view already, so the strip first takes on the present root.
    Vec2 known = Native::getInstance()->getCoordinateRoot();
    strip->setPosition(strip->getPosition() + known);
    // Each poll moves the strip by the change alone: a root going from 0 to 300 gives +300 and
    // `known` becomes 300, so the return to 0 gives -300.
    strip->schedule(R::text(Key::ToastFollowRoot), kRootPollSeconds, [strip, known]() mutable {
        if (const Vec2 root = Native::getInstance()->getCoordinateRoot(); root != known)
            strip->runAction(act::moveBy(kRootFollowSeconds, root - std::exchange(known, root)));
    });
}

} // namespace

ToastBase* Toasts::add(ToastBase* toast)
{
    TScene* scene = SceneManager::getInstance()->getActiveScene();
    if (!scene)
        return nullptr;
    scene->getToastManager()->add(toast);
    return toast;
}

ToastGeneric* Toasts::createSideToast(const Words& text, float seconds, const std::string& name, float width)
{
    NineSlice* strip = TSprite::scaleSprite(kStripCaps, Picture::Toast);
    ToastGeneric* toast = toastOn(strip, seconds, name);
    toast->onInit([strip, text, width] {
        // On a screen 1280 wide the text wraps at 1230. That width is settled here; a later
        // placing refits the strip and centres the message, but does not wrap it again.
        const float across = width > 0 ? width : TUI::screenWidth();
        Node* message = RichText::createAlignText(text, Align::Center, across - kStripPadding.width)->getNode();
        if (width > 0)
            TUI::width(strip, width);
        TUI::height(strip, TUI::height(message) + kStripPadding.height);
        strip->addChild(message);
        TUI::keepPlaced(strip, [strip, message, width] {
            if (width <= 0)
                TUI::fitWidth(strip);
            TUI::center(message);
        });
    });
    return toast;
}

void Toasts::answer(const Words& text)
{
    // The action may run after the caller's text is gone, so it keeps a string of its own.
    SceneManager::getInstance()->addPendingAction([text = std::string(text)] { top(text); });
}

ToastBase* Toasts::top(const Words& text, float seconds, const std::string& name, bool followRoot)
{
    ToastBase* toast = add(slidingToast(text, seconds, name, -1));
    if (toast && followRoot)
        followCoordinateRoot(toast->getNode());
    return toast;
}

ToastBase* Toasts::bottom(const Words& text, float seconds, const std::string& name)
{
    return add(slidingToast(text, seconds, name, +1));
}

ToastGeneric* Toasts::tip(const Words& text, float seconds, const std::string& name)
{
    NineSlice* background = TSprite::scaleSprite(kTipCaps, Picture::Tip);
    Label* label = Labels::text(text, kTipFontSize);
    TUI::width(background, TUI::width(label));
    background->addChild(label);
    TUI::center(label);
    return toastOn(background, seconds, name);
}

ToastGeneric* Toasts::gameChat(const Words& text, Align side, float seconds, const std::string& name)
{
    const bool isBeside = side == Align::Left || side == Align::Right;
    const Margins caps = isBeside ? kBubbleBesideCaps : kBubbleCaps;
    const Size padding = UI::getPaddingSize(caps);
    NineSlice* picture = TSprite::scaleSprite(caps, isBeside ? Picture::SpeechBubble : Picture::SpeechBubbleFlipped);
    // The picture still has its own width here, and that limits the text: 400 wide with 60 of
    // padding wraps it at 340. The bubble is then sized to the message.
    Node* message = RichText::create(text, kBubbleFontSize, TUI::width(picture) - padding.width)->getNode();

    Node* bubble = Node::create();
    bubble->setContentSize(TUI::size(message) + padding);
    // The fade on hiding runs on the bubble and has to reach the picture and the message.
    bubble->setCascadeOpacity(true);
    bubble->addChild(picture);
    picture->setContentSize(bubble->getContentSize());
    picture->setPosition(bubble->getContentSize().center());
    // Mirrors the picture and not the bubble, so the message stays readable.
    picture->setScale(side == Align::Right ? -1.f : 1.f, side == Align::Top ? -1.f : 1.f);
    bubble->addChild(message);
    TUI::alignTopLeft(message, {caps.left, caps.top});

    ToastGeneric* toast = toastOn(bubble, seconds, name);
    // Starts off the caller's place and ends on it: with y at 200 the bubble rises from 150, or
    // for the top side sinks from 250.
    toast->onShow([bubble, rise = side == Align::Top ? -kBubbleRise : kBubbleRise] {
        bubble->setPositionY(bubble->getPosition().y - rise);
        bubble->setVisible(true);
        Effects::slideUp(bubble, rise, kSlideSeconds);
    });
    toast->onHide([toast] { hideWith(toast, act::fadeOut(kSlideSeconds)); });
    return toast;
}

} // namespace tolvy
