#pragma once

#include "platform/engine/scene/Layer.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {

/// The base of every dialog: a mask over the scene and a panel in front of it. `dismissed` is true when the player
/// turned the dialog down (close button, mask, back key, a cancelling button) or another replaced it, and false when
/// one of its action buttons closed it.
class TDialog : public Layer {
public:
    /// Unless duplicates are allowed, it replaces any open dialog of the same name.
    explicit TDialog(std::string name = {}, bool allowDuplicate = false);

    /// Builds the dialog and shows it on the active scene.
    void open();
    /// Asks `onClosing` first. Once the close is accepted, `onClosed` and then `after` run at once; the closing effect
    /// that follows only takes the dialog off the screen.
    void close(bool dismissed = false, Callback after = {});
    void forceClose(bool dismissed, Callback after = {});

    bool isClosing() const { return closing_; }
    /// Opened behind another, and not shown yet.
    bool isWaiting() const { return waiting_ && !closing_; }
    /// Also before it has been opened.
    bool isClosed() const { return closing_ || openNumber_ == 0; }
    int getOpenNumber() const { return openNumber_; }
    Node* getMask() const { return mask_; }
    Node* getContent() const { return content_; }

    /// A callback, for a reply say, that does nothing once the dialog is closing or gone.
    template <class Function>
    auto whileOpen(Function function)
    {
        return guarded(this,
                       [this, function = std::move(function)]<class... Args>(
                           Args&&... args) mutable -> std::enable_if_t<std::is_invocable_v<Function&, Args...>> {
                           if (!isClosed())
                               function(std::forward<Args>(args)...);
                       });
    }

    /// The answer to what the player asked of the dialog, a refusal say: `shown` on the dialog while it is open, and
    /// otherwise `told` wherever the player is by then, so that it is told once either way.
    template <class Shown, class Told>
    auto whileOpenOr(Shown shown, Told told)
    {
        return [dialog = Weak<TDialog>(this), shown = std::move(shown), told = std::move(told)]<class... Args>(
                   Args&&... args) mutable -> std::enable_if_t<std::is_invocable_v<Shown&, Args...>> {
            if (const Retained<TDialog> held = dialog.lock(); held && !held->isClosed())
                shown(std::forward<Args>(args)...);
            else
                told(std::forward<Args>(args)...);
        };
    }

    // The owner sets these before opening.
    Callback openHook;
    Callback openedHook;
    /// False keeps the dialog open.
    std::function<bool(bool dismissed)> closingHook;
    std::function<void(bool dismissed)> closedHook;
    std::string dialogName;
    bool allowDuplicate;
    bool hasCloseButton = true;
    bool closesOnMaskTap = true;
    /// For news that the player did not ask for: it opens behind the dialog on screen, if there is one, and shows once
    /// that has closed, rather than hide what the player is reading.
    bool waitsItsTurn = false;

protected:
    /// Each adds its node to the dialog and returns it, or returns null.
    virtual Node* createMask() { return nullptr; }
    virtual Node* createContent() { return nullptr; }
    virtual void onOpen();
    /// The content is built and placed.
    virtual void onInit() {}
    /// The opening animation is over.
    virtual void onOpened();
    virtual bool onClosing(bool dismissed) { return !closingHook || closingHook(dismissed); }
    virtual void onClosed(bool dismissed);

private:
    friend class DialogManager;

    void init();

    int openNumber_ = 0;
    bool closing_ = false;
    /// Opened behind another, and not shown yet.
    bool waiting_ = false;
    Retained<Node> mask_;
    Retained<Node> content_;
};

} // namespace tolvy
