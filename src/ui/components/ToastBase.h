#pragma once

#include "ui/components/ComponentBase.h"

namespace tolvy {

/// A node that shows itself and hides again after some seconds. With a duration of 0 it stays until the screen is
/// touched, and with a negative one until it is hidden.
class ToastBase : public ComponentBase {
public:
    static ToastBase* create(Node* node, float duration) { return build<ToastBase>(node, duration); }
    ToastBase(Node* node, float duration) : ComponentBase(node), duration_(duration) {}

    float getDuration() const { return duration_; }
    /// Toasts of the same name replace each other.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    bool isHidden() const { return hidden_ || !getNode(); }
    void onClosed(Callback closed) { closed_ = std::move(closed); }

    /// Runs once, before the first `show`.
    virtual void whenInit() {}
    void show();
    void hide();
    void close();
    /// Hides it that long after it was shown, or at once when that moment has passed.
    void scheduleToHide(float seconds);
    void timedout(float) { hide(); }

protected:
    virtual void whenShow();
    virtual void whenHide();
    virtual void whenClosed();

private:
    float duration_;
    float shownAt_ = 0;
    bool hideScheduled_ = false;
    bool hidden_ = true;
    std::string name_;
    Callback closed_;
};

/// Leaves its node to three functions; the one that hides it ends with `close`.
class ToastGeneric : public ToastBase {
public:
    static ToastGeneric* create(Node* node, float duration) { return build<ToastGeneric>(node, duration); }
    using ToastBase::ToastBase;

    void onInit(Callback init) { init_ = std::move(init); }
    void onShow(Callback show) { show_ = std::move(show); }
    void onHide(Callback hide) { hide_ = std::move(hide); }
    void whenInit() override { callIfSet(init_); }

protected:
    void whenShow() override { callIfSet(show_); }
    void whenHide() override { callIfSet(hide_); }
    void letGo() override { init_ = show_ = hide_ = nullptr; }

private:
    Callback init_;
    Callback show_;
    Callback hide_;
};

} // namespace tolvy
