#pragma once

#include "platform/engine/scene/Node.h"
#include "platform/engine/text/TextLayout.h"

namespace tolvy {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };
/// How the label's font was named. Both kinds are drawn alike.
enum class LabelKind { FontFile = 0, SystemFont = 3 };

/// A text in one style. Its content size is right at once after any change; an empty text has no size.
class Label : public Node {
public:
    /// A system-font label; the empty font name is the regular face.
    static Label* create(const std::string& text, float fontSize, const std::string& fontName = {});
    static Label* withFontFile(const std::string& text, float fontSize, const std::string& fontFile);

    Label();

    /// A new label that looks like this one, without its text.
    Label* cloneStyle() const;

    LabelKind getKind() const { return kind_; }

    const std::string& getText() const { return text_; }
    void setText(const std::string& text) { change(text_, text); }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size) { change(fontSize_, size); }
    const std::string& getFontName() const { return fontName_; }
    void setFontName(const std::string& name) { change(fontName_, name); }
    void setBold(bool bold) { change(bold_, bold); }
    void setItalic(bool italic) { change(italic_, italic); }
    void setUnderline(bool underline) { underline_ = underline; }

    /// The node's own colour tints it further.
    Color getTextColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    void setShadow(Color color = Color::Black, Vec2 offset = {2, -2});

    /// A side of 0 follows the text. Lines wrap at the width; those that start below the height are left out.
    Size getDimensions() const { return dimensions_; }
    void setDimensions(Size dimensions) { change(dimensions_, dimensions); }
    /// Wraps at this width, but keeps the label only as wide as its text.
    void setMaxLineWidth(float width) { change(maxLineWidth_, width); }
    void setAlignment(TextAlign horizontal) { align_ = horizontal; }
    void setAlignment(TextAlign horizontal, TextVAlign vertical);

    float getLineHeight() const;
    /// 0 returns to the font's own.
    void setLineHeight(float height) { change(lineHeight_, height); }
    int getLineCount() const { return layout().getLineCount(); }

    Size getContentSize() const override;
    /// The size comes from the text and the dimensions alone.
    void setContentSize(Size) override {}

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    template <class T>
    void change(T& field, const T& value)
    {
        if (field != value) {
            field = value;
            layout_.reset();
        }
    }

    const Font& font() const { return Font::get(fontName_, bold_, italic_); }
    const TextLayout& layout() const;
    void drawLines(Renderer& renderer, const Transform& transform, Vec2 offset, Color color) const;

    LabelKind kind_ = LabelKind::SystemFont;
    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    float lineHeight_ = 0;
    float maxLineWidth_ = 0;
    Size dimensions_;
    TextAlign align_ = TextAlign::Left;
    TextVAlign verticalAlign_ = TextVAlign::Top;
    Color textColor_;
    Color shadowColor_ = Color::Clear;
    Vec2 shadowOffset_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    mutable std::optional<TextLayout> layout_;
};

} // namespace tolvy
