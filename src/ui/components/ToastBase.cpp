/*
 * Times a toast's life and leaves the showing, hiding and removal to overridable steps. Hiding
 * keeps the node, while closing tells the callback and removes it.
 */
#include "ui/components/ToastBase.h"

#include "core/text/R.h"
#include "core/util/GameTime.h"
#include "ids/Key.h"
#include "ui/layout/TUI.h"

namespace tolvy {

void ToastBase::show()
{
    shownAt_ = GameTime::getTime();
    hidden_ = false;
    whenShow();
    if (duration_ > 0)
        scheduleToHide(duration_);
}

void ToastBase::hide()
{
    if (isHidden())
        return;
    hidden_ = true;
    getNode()->unscheduleAll();
    whenHide();
}

void ToastBase::close()
{
    // The callback or the removal may release the last other reference.
    const Retained<ToastBase> held = this;
    hidden_ = true;
    callIfSet(closed_);
    whenClosed();
}

void ToastBase::scheduleToHide(float seconds)
{
    // Shown at 10 with 3 seconds, a call at 12 leaves 1 second.
    const float remaining = shownAt_ + seconds - GameTime::getTime();
    if (remaining < 0)
        hide();
    else if (getNode() && !std::exchange(hideScheduled_, true))
        getNode()->scheduleOnce(R::text(Key::ToastHide), remaining, [this] { hide(); });
}

void ToastBase::whenShow()
{
    TUI::show(getNode());
}

void ToastBase::whenHide()
{
    TUI::hide(getNode());
}

void ToastBase::whenClosed()
{
    TUI::remove(getNode());
}

} // namespace tolvy
