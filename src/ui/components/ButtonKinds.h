#pragma once

#include "ui/components/ButtonBase.h"

namespace tolvy {

class DBNode;

/// A button whose pictures turn grey while it is disabled.
class GrayingButton : public ButtonBase {
public:
    using ButtonBase::ButtonBase;

    ComponentBase* enable() override;
    ComponentBase* disable() override;
    void setNormalResource(const std::vector<Node*>& nodes) override { resources_.assign(nodes.begin(), nodes.end()); }

protected:
    void onNormal() override { setGray(false); }
    void onDisabled() override { setGray(true); }

private:
    void setGray(bool gray);

    std::vector<Weak<Node>> resources_;
};

/// Darkens while held: under a mask laid over its pictures, or by tinting them.
class ButtonDarken : public GrayingButton {
public:
    static ButtonDarken* create(Node* node, const std::vector<Node*>& resources, bool mask);
    static ButtonDarken* create(Node* node, Node* target) { return create(node, {target}, true); }
    ButtonDarken(Node* node, bool mask) : GrayingButton(node), masks_(mask) {}

    void setNormalResource(const std::vector<Node*>& nodes) override;

protected:
    void onNormal() override;
    void onHold() override { showHeld(true); }

private:
    Node* addMask(Node* resource);
    void showHeld(bool held);

    bool masks_;
    std::vector<Weak<Node>> overlays_;
};

/// Leaves its looks and its click to three functions. It makes no sound.
class ButtonGeneric : public ButtonBase {
public:
    static ButtonGeneric* create(Node* node, Callback normal, Callback hold, Callback click);
    using ButtonBase::ButtonBase;

protected:
    void onNormal() override { callIfSet(normal_); }
    void onHold() override { callIfSet(hold_); }
    void onClicked() override { callIfSet(clicked_); }
    void letGo() override { normal_ = hold_ = clicked_ = nullptr; }

private:
    Callback normal_;
    Callback hold_;
    Callback clicked_;
};

/// Shrinks about its centre while held.
class ButtonScaler : public GrayingButton {
public:
    static constexpr float kUsualRate = 0.9f;

    /// `target`, or else the node, is what turns grey.
    static ButtonScaler* create(Node* node, Node* target = nullptr, float rate = kUsualRate);
    using GrayingButton::GrayingButton;

    void setScaleRate(float rate) { rate_ = rate; }

protected:
    void onNormal() override;
    void onHold() override;

private:
    void scaleAboutCenter(Vec2 scale);

    float rate_ = kUsualRate;
    /// Set while the node is shrunk.
    std::optional<Vec2> restingScale_;
};

/// Shows one of two nodes. Either may be null.
class ButtonSprite : public ButtonBase {
public:
    static ButtonSprite* create(Node* node = nullptr, Node* normal = nullptr, Node* held = nullptr);
    using ButtonBase::ButtonBase;

protected:
    void onNormal() override;
    void onHold() override;

private:
    Weak<Node> normal_;
    Weak<Node> held_;
};

/// A skeletal animation that shrinks while held. Disabling it only changes the clip: it still answers touches.
class ButtonAnimation : public ButtonScaler {
public:
    static ButtonAnimation* create(DBNode* node, std::string enableClip, std::string disableClip);
    using ButtonScaler::ButtonScaler;

    void play(const std::string& clip);
    ComponentBase* enable() override { return play(enableClip_), this; }
    ComponentBase* disable() override { return play(disableClip_), this; }

private:
    std::string enableClip_;
    std::string disableClip_;
};

} // namespace tolvy
