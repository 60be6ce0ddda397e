#pragma once

#include "core/content/SoundMap.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {

/// A node that can be pressed. The kinds of button fill in its three looks.
class ButtonBase : public ComponentBase {
public:
    static ButtonBase* create(Node* node = nullptr) { return build<ButtonBase>(node); }
    explicit ButtonBase(Node* node);

    void onClick(Callback click) { click_ = std::move(click); }
    /// The nodes that change their look.
    virtual void setNormalResource(const std::vector<Node*>& /*nodes*/) {}
    /// Picks one of the sound's variants for good; a sound without any makes the button silent.
    void setSound(Sound sound) { sound_ = SoundMap::getInstance()->get(sound); }
    bool isSoundEnabled() const { return sound_; }

protected:
    virtual void onDisabled() {}
    virtual void onHold() {}
    virtual void onNormal() {}
    virtual void onClicked();
    void letGo() override { click_ = nullptr; }

private:
    void showAtRest();

    Callback click_;
    SoundData* sound_ = nullptr;
};

/// Gives a sprite or a nine-slice the grey look of a disabled button; other nodes stay as they are.
class GrayScaler {
public:
    static void apply(Node* node) { set(node, true); }
    static void reset(Node* node) { set(node, false); }
    static void set(Node* node, bool gray);
};

} // namespace tolvy
