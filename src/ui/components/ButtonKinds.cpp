/*
 * Supplies the looks of the button kinds: greyed, darkened, shrunk, swapped pictures, or an
 * animation clip. The touch handling in ButtonBase calls onHold and onNormal, possibly several
 * times in one press as the finger moves, so the darkened, shrunk and swapped looks can be set
 * again without adding up. The create functions hand over pictures, functions or clips once the
 * button is constructed.
 */
#include "ui/components/ButtonKinds.h"

#include "ui/actions/DBNode.h"
#include "ui/layout/Scaler.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

constexpr float kMaskOpacity = 0.5f;
constexpr Color kMaskColor{73, 73, 73};
constexpr Color kHeldTint{215, 215, 215};

} // namespace

ComponentBase* GrayingButton::enable()
{
    ButtonBase::enable();
    // The base only flips the flag, so the look is brought up to date here and not at the next
    // touch.
    onNormal();
    return this;
}

ComponentBase* GrayingButton::disable()
{
    ButtonBase::disable();
    onDisabled();
    return this;
}

void GrayingButton::setGray(bool gray)
{
    for (Node* resource : resources_)
        GrayScaler::set(resource, gray);
}

ButtonDarken* ButtonDarken::create(Node* node, const std::vector<Node*>& resources, bool mask)
{
    auto* button = build<ButtonDarken>(node, mask);
    button->setNormalResource(resources);
    return button;
}

void ButtonDarken::setNormalResource(const std::vector<Node*>& nodes)
{
    for (Node* overlay : std::exchange(overlays_, {}))
        TUI::remove(overlay);
    GrayingButton::setNormalResource(nodes);
    for (Node* resource : nodes)
        overlays_.emplace_back(masks_ ? addMask(resource) : resource);
    showHeld(false);
}

Node* ButtonDarken::addMask(Node* resource)
{
    Node* mask = TUI::cloneMask(resource, kMaskOpacity, kMaskColor);
    // The null stays in the list of overlays, and showHeld passes over it.
    if (!mask)
        return nullptr;
    // As a child of this node the mask already gets its scale and rotation. Kept on the mask too,
    // a scale of 0.8 would come out as 0.64.
    if (resource == getNode()) {
        mask->setScale(1);
        mask->setRotation(0);
    }
    getNode()->addChild(mask);
    mask->setPosition(TUI::getOffset(mask, Align::MiddleCenter, Align::MiddleCenter, resource));
    return mask;
}

void ButtonDarken::onNormal()
{
    GrayingButton::onNormal();
    showHeld(false);
}

void ButtonDarken::showHeld(bool held)
{
    for (Node* overlay : overlays_) {
        if (overlay && masks_)
            overlay->setVisible(held);
        else if (overlay)
            overlay->setColor(held ? kHeldTint : Color::White);
    }
}

ButtonGeneric* ButtonGeneric::create(Node* node, Callback normal, Callback hold, Callback click)
{
    auto* button = build<ButtonGeneric>(node);
    button->normal_ = std::move(normal);
    button->hold_ = std::move(hold);
    button->clicked_ = std::move(click);
    button->onNormal();
    return button;
}

ButtonScaler* ButtonScaler::create(Node* node, Node* target, float rate)
{
    auto* button = build<ButtonScaler>(node);
    button->setNormalResource({target ? target : node});
    button->setScaleRate(rate);
    return button;
}

void ButtonScaler::onNormal()
{
    GrayingButton::onNormal();
    if (restingScale_)
        scaleAboutCenter(*std::exchange(restingScale_, {}));
}

void ButtonScaler::onHold()
{
    // A moving finger can call this again during one press. Without the stored scale as a guard,
    // 0.9 would become 0.81 and so on.
    if (restingScale_ || !getNode()->isRunning())
        return;
    restingScale_ = {getNode()->getScaleX(), getNode()->getScaleY()};
    scaleAboutCenter(*restingScale_ * rate_);
}

void ButtonScaler::scaleAboutCenter(Vec2 scale)
{
    if (Node* node = getNode()) {
        // Scaling works about the anchor, so the shift of the centre is added back. A node 100
        // wide, anchored at its left edge, shrinks to 90; its centre goes from 50 to 45, and it is
        // moved right by 5.
        const Vec2 center = node->getBoundingBox().center();
        node->setScale(scale.x, scale.y);
        node->setPosition(node->getPosition() + center - node->getBoundingBox().center());
    }
}

ButtonSprite* ButtonSprite::create(Node* node, Node* normal, Node* held)
{
    auto* button = build<ButtonSprite>(node);
    button->normal_ = normal;
    button->held_ = held;
    button->onNormal();
    return button;
}

void ButtonSprite::onNormal()
{
    TUI::show(normal_);
    TUI::hide(held_);
}

void ButtonSprite::onHold()
{
    TUI::hide(normal_);
    TUI::show(held_);
}

ButtonAnimation* ButtonAnimation::create(DBNode* node, std::string enableClip, std::string disableClip)
{
    // No clip starts here; enable and disable play theirs.
    auto* button = build<ButtonAnimation>(node);
    button->enableClip_ = std::move(enableClip);
    button->disableClip_ = std::move(disableClip);
    return button;
}

void ButtonAnimation::play(const std::string& clip)
{
    if (auto* animation = dynamic_cast<DBNode*>(getNode()))
        animation->play(clip);
}

} // namespace tolvy
