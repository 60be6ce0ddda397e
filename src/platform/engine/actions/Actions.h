#pragma once

#include "platform/engine/actions/Action.h"
#include "platform/engine/graphics/Texture.h"

#include <vector>

/// The kinds of action:
///     node->runAction(act::sequence({act::moveTo(0.2f, seat)->eased(ease::in(0.37f)), act::call(done)}));
namespace tolvy::act {

Tween* moveTo(float seconds, Vec2 position);
/// Toward a place that is asked for again in every frame, so that the move ends on it even when it moves meanwhile.
Tween* moveTo(float seconds, std::function<Vec2()> position);
Tween* moveBy(float seconds, Vec2 offset);
Tween* scaleTo(float seconds, float scale);
Tween* scaleTo(float seconds, float scaleX, float scaleY);
/// Toward a scale that is asked for again in every frame.
Tween* scaleTo(float seconds, std::function<float()> scale);
Tween* rotateTo(float seconds, float degrees);
Tween* rotateBy(float seconds, float degrees);
Tween* fadeTo(float seconds, uint8_t opacity);
Tween* fadeIn(float seconds);
Tween* fadeOut(float seconds);
Tween* tintTo(float seconds, Color color);
Tween* blink(float seconds, int times);
Tween* delay(float seconds);
/// Calls `apply` with the share of the way, 0 to 1, in every frame.
Tween* tween(float seconds, Tween::Apply apply);
/// Shows one frame after another on a sprite; on any other node it only takes the time.
Tween* animate(std::vector<SpriteFrame> frames, float secondsPerFrame);

/// An empty function is skipped.
Action* call(std::function<void()> function);
Action* show();
Action* hide();
Action* removeSelf();

Action* sequence(const std::vector<Action*>& steps);
/// Runs all at once, and ends with the last.
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
Speed* speed(Action* action, float factor);

} // namespace tolvy::act

namespace tolvy::ease {

/// t to the power `rate`.
Easing in(float rate);
Easing out(float rate);
float backIn(float t);
float backOut(float t);
float bounceOut(float t);
float sineInOut(float t);

} // namespace tolvy::ease
