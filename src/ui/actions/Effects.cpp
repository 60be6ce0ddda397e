/*
 * Runs the stock moves, fades and scalings on nodes, and opens and closes dialogs. The effects
 * that can be reversed hand an engine action to run, which reverses it if asked and adds the
 * callback at the end. Dialogs use script steps instead, because content and mask animate together
 * and the callback must wait for both.
 */
#include "ui/actions/Effects.h"

#include "core/util/Log.h"
#include "ids/Picture.h"
#include "ui/actions/ScriptAction.h"
#include "ui/dialog/TDialog.h"
#include "ui/layout/Scaler.h"
#include "ui/layout/TSprite.h"

namespace tolvy {
namespace {

constexpr float kClosedDialogScale = 0.8f;
constexpr uint8_t kMaskOpacity = 127;
constexpr float kHiddenSeconds = 0.05f;
constexpr float kFlipFrameSeconds = 0.1f;
constexpr Size kFlipFrames[] = {{191, 248}, {148, 281}, {83, 285}, {135, 286}, {159, 281}, {187, 249}};

void scaleBetween(Node* node, float seconds, float from, float to, bool reverse)
{
    // Scaled before it is shown, so the node does not appear for a moment at its old size.
    node->setScale(from);
    node->setVisible(true);
    Effects::run(node, act::scaleTo(seconds, to)->eased(ease::backOut), reverse);
}

// Finishes when both parts have. A dialog without content or mask still gets through, since a step
// without a node completes at once.
ScriptAction* animateDialog(TDialog* dialog, Action* content, Action* mask)
{
    return SpawnAction::create(
        {NodeAction::create(dialog->getContent(), content), NodeAction::create(dialog->getMask(), mask)});
}

} // namespace

void Effects::run(Node* node, Action* action, bool reverse, NodeCallback done)
{
    node->runAction(act::sequence({reverse ? action->reversed() : action, act::call([=] { callIfSet(done, node); })}));
}

Tween* Effects::createMoveTo(Node* node, Vec2 point, float seconds)
{
    return act::moveTo(seconds, UI::getPos(node, point, Align::TopLeft));
}

void Effects::moveTo(Node* node, Vec2 point, float seconds, bool reverse)
{
    run(node, createMoveTo(node, point, seconds)->eased(settle()), reverse);
}

void Effects::moveBy(Node* node, Vec2 offset, float seconds, bool reverse)
{
    run(node, act::moveBy(seconds, offset)->eased(settle()), reverse);
}

void Effects::slideUp(Node* node, float distance, float seconds, bool reverse)
{
    moveBy(node, {0, distance}, seconds, reverse);
}

void Effects::fadeIn(Node* node, float seconds, uint8_t fromOpacity, bool reverse)
{
    // Lets the children fade along with the node.
    node->setCascadeOpacity(true);
    node->setOpacity(fromOpacity);
    run(node, act::fadeIn(seconds), reverse);
}

void Effects::shiftIn(Node* node, float seconds, float dx, bool reverse)
{
    // The resting place is read before the shift. With a dx of 40 the node jumps 40 to the right
    // and slides back while it fades in; the two actions run side by side.
    const Vec2 home = node->getPosition();
    node->setVisible(true);
    node->setPositionX(home.x + dx);
    fadeIn(node, seconds, 0, reverse);
    run(node, act::moveTo(seconds, home), reverse);
}

void Effects::swrinkIn(Node* node, float seconds, float fromScale, bool reverse)
{
    scaleBetween(node, seconds, fromScale, 1, reverse);
}

void Effects::swrinkOut(Node* node, float seconds, float toScale, bool reverse)
{
    scaleBetween(node, seconds, 1, toScale, reverse);
}

void Effects::flipCard(Node* card, float)
{
    std::vector<SpriteFrame> frames;
    // The count of frames so far picks the picture: the first adds 0 to CardFlip1, the sixth adds
    // 5. Six frames of 0.1 s make 0.6 s.
    for (const Size size : kFlipFrames)
        frames.push_back({TSprite::texture(idAfter(Picture::CardFlip1, static_cast<int>(frames.size()))), {{}, size}});
    card->runAction(act::animate(std::move(frames), kFlipFrameSeconds));
}

void Effects::openDialog(TDialog* dialog, float seconds, NodeCallback opened)
{
    if (dialog->getContent())
        dialog->getContent()->setScale(kClosedDialogScale);
    if (dialog->getMask())
        dialog->getMask()->setOpacity(0);
    // With backOut the content grows slightly past full size before it settles.
    animateDialog(dialog, act::scaleTo(seconds, 1)->eased(ease::backOut), act::fadeTo(seconds, kMaskOpacity))
        ->run(guarded(dialog, [=] { callIfSet(opened, dialog); }));
}

void Effects::closeDialog(TDialog* dialog, float seconds, Callback closed)
{
    // The dialog shrinks and fades, is hidden, and rests for 0.05 s before the callback, so closed
    // finds it already out of sight.
    SequenceAction::create({
                               animateDialog(dialog, act::scaleTo(seconds, kClosedDialogScale)->eased(ease::backIn),
                                             act::fadeOut(seconds)),
                               FuncAction::create(guarded(dialog, [dialog] { dialog->setVisible(false); })),
                               DelayAction::create(dialog, kHiddenSeconds),
                           })
        ->run([closed = std::move(closed)] {
            debug("Effects::closeDialog callback");
            callIfSet(closed);
        });
}

} // namespace tolvy
