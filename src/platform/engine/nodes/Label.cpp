#include "platform/engine/nodes/Label.h"

namespace tolvy {
namespace {

// Fractions of the font size.
constexpr float kUnderlineDrop = 0.16f;
constexpr float kUnderlineThickness = 0.06f;

/// How much of the spare room goes before the text; both kinds of alignment count start, middle, end.
template <class Alignment>
float shareBefore(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label* Label::create(const std::string& text, float fontSize, const std::string& fontName)
{
    auto* label = make<Label>();
    label->text_ = text;
    label->fontSize_ = fontSize;
    label->fontName_ = fontName;
    return label;
}

Label* Label::withFontFile(const std::string& text, float fontSize, const std::string& fontFile)
{
    Label* label = create(text, fontSize, fontFile);
    label->kind_ = LabelKind::FontFile;
    return label;
}

Label::Label()
{
    setAnchor({0.5f, 0.5f});
}

Label* Label::cloneStyle() const
{
    Label* copy = create({}, fontSize_, fontName_);
    copy->kind_ = kind_;
    copy->setLineHeight(lineHeight_);
    copy->setMaxLineWidth(maxLineWidth_);
    copy->setDimensions(dimensions_);
    copy->setAlignment(align_, verticalAlign_);
    copy->setTextColor(textColor_);
    copy->setShadow(shadowColor_, shadowOffset_);
    copy->setBold(bold_);
    copy->setItalic(italic_);
    copy->setUnderline(underline_);
    copy->setColor(getColor());
    copy->setAnchor(getAnchor());
    copy->setScale(getScaleX(), getScaleY());
    return copy;
}

void Label::setShadow(Color color, Vec2 offset)
{
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::setAlignment(TextAlign horizontal, TextVAlign vertical)
{
    align_ = horizontal;
    verticalAlign_ = vertical;
}

float Label::getLineHeight() const
{
    return lineHeight_ > 0 ? lineHeight_ : std::ceil(font().getLineHeight() * fontSize_);
}

const TextLayout& Label::layout() const
{
    if (!layout_)
        layout_.emplace(text_, font(), fontSize_, dimensions_.width > 0 ? dimensions_.width : maxLineWidth_);
    return *layout_;
}

Size Label::getContentSize() const
{
    return {dimensions_.width > 0 ? dimensions_.width : std::ceil(layout().getWidth()),
            dimensions_.height > 0 ? dimensions_.height : getLineHeight() * static_cast<float>(getLineCount())};
}

void Label::draw(Renderer& renderer, const Transform& transform, Color tint)
{
    if (shadowColor_.a > 0)
        drawLines(renderer, transform, shadowOffset_, shadowColor_ * Color::White.withAlpha(tint.a));
    drawLines(renderer, transform, {}, textColor_ * tint);
}

void Label::drawLines(Renderer& renderer, const Transform& transform, Vec2 offset, Color color) const
{
    const Size size = getContentSize();
    const float lineHeight = getLineHeight();
    if (!(lineHeight > 0))
        return;
    const float lines = std::min(static_cast<float>(getLineCount()), std::ceil(size.height / lineHeight - 0.01f));
    const float baseLine = (lineHeight - font().getLineHeight() * fontSize_) / 2 + font().getAscent() * fontSize_;

    float top = size.height - (size.height - lines * lineHeight) * shareBefore(verticalAlign_);
    for (int line = 0; line < static_cast<int>(lines); ++line, top -= lineHeight) {
        const float width = layout().getLineWidth(line);
        const Vec2 pen = offset + Vec2((size.width - width) * shareBefore(align_), top - baseLine);
        layout().drawLine(renderer, transform, line, pen, color);
        if (underline_) {
            const Rect stroke(pen.x, pen.y - fontSize_ * kUnderlineDrop, width, fontSize_ * kUnderlineThickness);
            renderer.drawQuad({Texture::white(), color}, transform, stroke, {});
        }
    }
}

} // namespace tolvy
