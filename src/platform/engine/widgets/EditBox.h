#pragma once

#include "platform/engine/input/Listeners.h"
#include "platform/engine/input/TextInput.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/text/TextLayout.h"

namespace tolvy {

class EditBox;

/// Which characters a box takes; only `Any` takes line feeds, and so several lines.
enum class InputMode { Any, Numeric, PhoneNumber, SingleLine };
/// Apart from `Password`, only a hint for an on-screen keyboard.
enum class InputFlag { None, Password, Sensitive, LowerCase };
/// What a box's maximum length counts: characters, or the bytes of their UTF-8.
enum class LengthUnit { Characters, Bytes };

/// Hears an edit box begin, change and end.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    /// The return key; editing has ended just before.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// Text that is edited in place. A tap starts the editing; return or a tap elsewhere ends it. In `InputMode::Any` the
/// text takes several lines: it wraps at the box's width, and return starts a new line.
class EditBox : public Node, public TextInput {
public:
    /// The background, which may be null, follows the box's size.
    static EditBox* create(Size size, Node* background = nullptr) { return make<EditBox>(size, background); }
    EditBox(Size size, Node* background);

    const std::string& getText() const { return text_; }
    /// Tells nobody.
    void setText(const std::string& text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholder(const std::string& text) { placeholder_ = text; }

    float getFontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    void setPlaceholderFontSize(float size) { placeholderFontSize_ = size; }
    void setFontColor(Color color) { fontColor_ = color; }
    void setPlaceholderColor(Color color) { placeholderColor_ = color; }
    /// The room left and right of the text.
    void setPadding(float padding) { padding_ = padding; }

    /// 0 or less is no limit. Typing stops at the first character that would pass it.
    int getMaxLength() const { return maxLength_; }
    LengthUnit getLengthUnit() const { return lengthUnit_; }
    void setMaxLength(int length, LengthUnit unit = LengthUnit::Characters)
    {
        maxLength_ = length;
        lengthUnit_ = unit;
    }
    void setInputMode(InputMode mode) { mode_ = mode; }
    InputFlag getInputFlag() const { return flag_; }
    void setInputFlag(InputFlag flag) { flag_ = flag; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// It is not kept alive.
    void setEditDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    bool isEditing() const { return focused() == this; }
    void beginEditing();
    void endEditing() override;
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(EditKey key, bool selecting) override;

    void setContentSize(Size size) override;
    void onExit() override;

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    void listenToTouches();
    bool isMultiline() const { return mode_ == InputMode::Any; }
    bool accepts(char32_t character) const;
    TextLayout layOut(const std::string& text, float fontSize) const;
    float lineHeight(float fontSize) const;
    /// In the box's own units, from its bottom edge.
    float lineTop(int line, float fontSize) const;
    std::string selection() const;
    void replaceSelection(const std::string& text);
    void moveCaret(size_t byte, bool selecting);
    size_t byteUnder(Vec2 world) const;
    /// What a piece of the text looks like: itself, or a password's dots.
    std::string shown(std::string_view text) const;
    void drawEditing(Renderer& renderer, const Transform& transform, Color tint);

    Retained<Node> background_;
    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    std::string composition_;
    std::string placeholder_;
    float fontSize_ = 40;
    float placeholderFontSize_ = 0;
    float padding_ = 12;
    Color fontColor_;
    Color placeholderColor_ = Color::Gray;
    int maxLength_ = 0;
    LengthUnit lengthUnit_ = LengthUnit::Characters;
    InputMode mode_ = InputMode::SingleLine;
    InputFlag flag_ = InputFlag::None;
    bool enabled_ = true;

    size_t caret_ = 0;
    size_t selectionStart_ = 0;
    float scrollX_ = 0;
    /// How far a text of several lines is scrolled up to show the caret.
    float scrollY_ = 0;
    double caretMovedAt_ = 0;
};

} // namespace tolvy
