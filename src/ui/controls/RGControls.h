#pragma once

#include "platform/engine/input/Listeners.h"
#include "platform/engine/nodes/Label.h"
#include "platform/engine/scene/Layer.h"
#include "ui/layout/TSprite.h"

#include <array>

// Controls that are nodes themselves, rather than components around one.

namespace tolvy {

/// Hears what becomes of the touches on a control.
class RGTouchEventListener {
public:
    virtual bool beforeTouch(Node*, Touch*) { return true; }
    virtual void onTouch(Node*, Touch*) {}
    virtual void onTouchCancelled(Node*, Touch*) {}

protected:
    ~RGTouchEventListener() = default;
};

/// Takes the touches on its box and reports them to a listener. It is placed by its middle.
class RGController : public Layer {
public:
    RGController();

    /// It is not kept alive.
    void setEventListener(RGTouchEventListener* listener) { listener_ = listener; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    float getWidth() const { return getContentSize().width * getScaleX(); }
    float getHeight() const { return getContentSize().height * getScaleY(); }

protected:
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    /// Also for a touch that ends outside.
    virtual void onTouchCancelled(Touch* touch);

private:
    RGTouchEventListener* listener_ = nullptr;
    bool enabled_ = true;
};

/// A button of three pictures, with a caption that shrinks to fit.
class RGButton : public RGController {
public:
    static RGButton* create(Label* caption, Node* normal, Node* selected, Node* disabled)
    {
        return make<RGButton>(caption, normal, selected, disabled);
    }
    /// An empty picture name is the usual picture, and a font size of 0 is half the button's height.
    static RGButton* create(const std::string& caption, const PictureName& normal, const PictureName& selected,
                            const PictureName& disabled, float fontSize = 0);
    RGButton(Label* caption, Node* normal, Node* selected, Node* disabled);

    void setEnabled(bool enabled) override;
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setTextColor(Color normal, Color selected, Color disabled);
    void setCaption(Label* caption);
    Label* getCaption() const { return caption_; }
    void adjustLayout();

protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    /// Normal, selected and disabled.
    std::array<Node*, 3> pictures_;
    std::array<Color, 3> textColors_{Color::White, Color::White, Color{85, 85, 85}};
    Retained<Label> caption_;
    bool selected_ = false;
    bool selectedBeforeTouch_ = false;
};

enum class RGCheckboxLayout { LabelRight, LabelLeft };

/// A check box of two pictures, with a label beside it or none. A negative spacing is half the label's height.
class RGCheckBox : public RGController {
public:
    static RGCheckBox* create(Sprite* checked, Sprite* unchecked, Node* label = nullptr, float spacing = -1,
                              RGCheckboxLayout layout = RGCheckboxLayout::LabelRight);
    static RGCheckBox* create(const PictureName& checked, const PictureName& unchecked, const std::string& label = {},
                              float fontSize = 0, float spacing = -1,
                              RGCheckboxLayout layout = RGCheckboxLayout::LabelRight);

    bool isChecked() const { return checked_; }
    void setChecked(bool checked) { change(checked_, checked); }
    void setCheckedImg(Sprite* picture) { replace(checkedPicture_, picture); }
    void setUncheckedImg(Sprite* picture) { replace(uncheckedPicture_, picture); }
    Node* getLabelNode() const { return label_; }
    void setLabelNode(Node* label) { replace(label_, label); }
    void setLabelSpacing(float spacing) { change(spacing_, spacing); }
    void setLayout(RGCheckboxLayout layout) { change(layout_, layout); }
    bool getIsReadOnly() const { return readOnly_; }
    void setIsReadOnly(bool readOnly) { readOnly_ = readOnly; }

protected:
    void onTouchEnded(Touch* touch) override;

private:
    template <class T>
    void change(T& field, T value)
    {
        field = value;
        layOut();
    }

    void replace(Retained<Node>& part, Node* replacement);
    void layOut();

    Retained<Node> checkedPicture_;
    Retained<Node> uncheckedPicture_;
    Retained<Node> label_;
    float spacing_ = -1;
    RGCheckboxLayout layout_ = RGCheckboxLayout::LabelRight;
    bool checked_ = false;
    bool readOnly_ = false;
};

/// A label that reports its touches, and can be given a scroll view of its size.
class RGLabelTTF : public Label {
public:
    static RGLabelTTF* create(const std::string& text, const std::string& font, float size, Size dimensions = {},
                              TextAlign align = TextAlign::Center, TextVAlign vAlign = TextVAlign::Top);

    void setEventListener(RGTouchEventListener* listener) { listener_ = listener; }
    void setScrollEnabled(bool enabled);
    Node* getScrollView() const { return scrollView_; }

private:
    RGTouchEventListener* listener_ = nullptr;
    Retained<Node> scrollView_;
};

/// Has the host show its date picker over the control's box, for as long as the control is on screen.
class RGDatePicker : public RGController {
public:
    static RGDatePicker* create(Size size);

    void setDate(const std::string& date, const std::string& format);
    std::string getDate(const std::string& format) const;

    // The host's picker has a look and a range of its own.
    void setMode(int) {}
    void setRange(const std::string& /*first*/, const std::string& /*last*/,
                  const std::string& /*format*/ = "dd/MM/yyyy")
    {}
    void setTextColor(Color, Color) {}
    void setBackgroundColor(Color) {}

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
};

} // namespace tolvy
