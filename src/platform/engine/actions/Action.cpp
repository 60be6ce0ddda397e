/*
 * Moves changes along with the frame time. A tween reads its start values in the first step after
 * a restart, then applies the share of its length that has passed. Time beyond its end goes back
 * through `seconds`, so that a following action can use it.
 */
#include "platform/engine/actions/Action.h"

#include <algorithm>

namespace tolvy {

Tween::Tween(float seconds, Begin begin, Begin beginReverse)
    : duration_(std::max(0.f, seconds)), begin_(std::move(begin)), beginReverse_(std::move(beginReverse))
{}

Tween* Tween::eased(Easing easing)
{
    easing_ = std::move(easing);
    return this;
}

void Tween::restart()
{
    elapsed_ = 0;
    apply_ = nullptr;
}

bool Tween::advance(Run& run, float& seconds)
{
    // Sums of frame times fall a hair short of the length that they should make.
    constexpr float kSlack = 1e-5f;
    if (!apply_)
        apply_ = begin_(run.target);
    elapsed_ += seconds;
    seconds = std::max(0.f, elapsed_ - duration_);
    const bool complete = elapsed_ + kSlack >= duration_;
    const float share = complete ? 1 : elapsed_ / duration_;
    // The copy stays alive should the call restart this tween, which clears `apply_`.
    const Apply apply = apply_;
    apply(easing_ && !complete ? easing_(share) : share);
    return complete;
}

Action* Tween::reversed() const
{
    const Begin backwards = [begin = begin_](Node* node) -> Apply {
        return [apply = begin(node)](float share) { apply(1 - share); };
    };
    auto* reverse = make<Tween>(duration_, beginReverse_ ? beginReverse_ : backwards, begin_);
    // Turned about both ways, so that the way back at share s stands at easing(1 - s), on the same
    // curve.
    if (easing_)
        reverse->eased([easing = easing_](float share) { return 1 - easing(1 - share); });
    return reverse;
}

bool Speed::advance(Run& run, float& seconds)
{
    const float factor = factor_;
    float scaled = seconds * factor;
    const bool complete = inner_->advance(run, scaled);
    // The rest goes back in the caller's time: at factor 2, 0.06 s left inside are 0.03 s outside.
    seconds = factor > 0 ? scaled / factor : 0;
    return complete;
}

} // namespace tolvy
