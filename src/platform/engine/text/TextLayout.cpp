/*
 * Wraps a text into lines of glyphs at construction, then answers questions of width and caret
 * place and draws single lines. The constructor cuts the text at line feeds, addParagraph shapes
 * and wraps each piece, and addLine stores the result. Measuring, caret and drawing methods only
 * read those stored lines. Glyph advances and offsets are for a font size of 1, so each use
 * multiplies them by the font size.
 */
#include "platform/engine/text/TextLayout.h"

#include <algorithm>
#include <utf8.h>

namespace tolvy {
namespace {

constexpr float kSmallestRaster = 2;
constexpr float kLargestRaster = 256;
// A text measured and then wrapped at that very width must still fit.
constexpr float kWidthSlack = 0.01f;

/// Glyphs are drawn at their size on the screen. A scaled node gets the next of a few sizes, so that an animation
/// doesn't fill the atlas.
float rasterScale(float scale, float unitScale)
{
    // Steps are a factor of √2 apart, rounded up: a ratio of 1.3 gives 1.41, and 1.5 gives 2. The
    // 0.1 keeps a ratio barely over a step, such as 1.02, on that step.
    return unitScale * std::exp2(std::ceil(2 * std::log2(scale / unitScale) - 0.1f) / 2);
}

} // namespace

TextLayout::TextLayout(std::string_view text, const Font& font, float fontSize, float maxWidth)
    : font_(&font), fontSize_(std::max(0.f, fontSize))
{
    std::string valid;
    // Must come before shaping and cutting, as all offsets count in this cleaned copy. A tab
    // becomes one blank, byte for byte, so it moves no offset.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::ranges::replace(valid, '\t', ' ');
    std::erase(valid, '\r');
    bytes_ = valid.size();
    // With `<=`, a text that ends in a line feed gets an empty last line. An empty text gets no
    // line at all.
    for (size_t start = 0; !valid.empty() && start <= valid.size();) {
        const size_t end = std::min(valid.find('\n', start), valid.size());
        addParagraph(std::string_view(valid).substr(start, end - start), start, maxWidth);
        start = end + 1;
    }
}

void TextLayout::addParagraph(std::string_view paragraph, size_t offset, float maxWidth)
{
    const std::vector<ShapedGlyph> glyphs = font_->shape(paragraph);
    const auto isBlank = [&](size_t i) { return paragraph[glyphs[i].cluster] == ' '; };
    const auto byteOf = [&](size_t i) { return offset + (i < glyphs.size() ? glyphs[i].cluster : paragraph.size()); };

    size_t start = 0;
    size_t wordStart = 0;
    float width = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0 && isBlank(i - 1) && !isBlank(i))
            wordStart = i;
        width += glyphs[i].advance * fontSize_;
        // A line keeps at least one glyph, so the loop always advances. Blanks may hang over the
        // edge, and glyphs of one cluster are never parted.
        const bool canBreak = i > start && !isBlank(i) && glyphs[i].cluster != glyphs[i - 1].cluster;
        if (maxWidth <= 0 || width <= maxWidth + kWidthSlack || !canBreak)
            continue;

        // Before the word, or inside one that fills the line by itself.
        const size_t next = wordStart > start ? wordStart : i;
        // With glyphs 10 wide and a limit of 35, "aa bb" overflows at glyph 3. The line ends at 2,
        // before the blank, and the next starts at 3.
        size_t end = next;
        while (end > start && isBlank(end - 1))
            --end;
        addLine(std::span(glyphs).subspan(start, end - start), offset, byteOf(start), byteOf(end));
        start = next;
        width = 0;
        i = next - 1;
    }
    addLine(std::span(glyphs).subspan(start), offset, byteOf(start), offset + paragraph.size());
}

void TextLayout::addLine(std::span<const ShapedGlyph> glyphs, size_t offset, size_t start, size_t end)
{
    Line& line = lines_.emplace_back(Line{{glyphs.begin(), glyphs.end()}, 0, offset, start, end});
    for (const ShapedGlyph& glyph : glyphs)
        line.width += glyph.advance * fontSize_;
}

float TextLayout::getWidth() const
{
    return lines_.empty() ? 0 : std::ranges::max_element(lines_, {}, &Line::width)->width;
}

int TextLayout::lineOf(size_t byte) const
{
    int found = 0;
    // Line starts rise, so the search can stop at the first later one. An empty layout also gives
    // 0.
    for (int line = 1; line < getLineCount() && lines_[line].start <= byte; ++line)
        found = line;
    return found;
}

float TextLayout::caretX(int line, size_t byte) const
{
    float x = 0;
    if (line < 0 || line >= getLineCount())
        return x;
    for (const ShapedGlyph& glyph : lines_[line].glyphs) {
        if (lines_[line].paragraph + glyph.cluster >= byte)
            break;
        x += glyph.advance * fontSize_;
    }
    return x;
}

size_t TextLayout::byteAt(int line, float x) const
{
    if (line < 0 || line >= getLineCount())
        return bytes_;
    for (const ShapedGlyph& glyph : lines_[line].glyphs) {
        // The caret goes to the nearer side: in a glyph 10 wide, 4 lands before it and 6 after it.
        if (x < glyph.advance * fontSize_ / 2)
            return lines_[line].paragraph + glyph.cluster;
        x -= glyph.advance * fontSize_;
    }
    return lines_[line].end;
}

void TextLayout::drawLine(Renderer& renderer, const Transform& transform, int line, Vec2 pen, Color color) const
{
    const float scale = std::hypot(transform.c, transform.d);
    // Written as a negation so that NaN is turned away along with zero, before the logarithm and
    // the divisions below.
    if (line >= getLineCount() || !(scale * fontSize_ > 0) ||
        !renderer.isInSight(transform.apply(Rect(pen.x, pen.y - fontSize_, lines_[line].width, 3 * fontSize_))))
        return;

    const float pixelSize =
        std::clamp(fontSize_ * rasterScale(scale, renderer.getUnitScale()), kSmallestRaster, kLargestRaster);
    const float unitsPerPixel = fontSize_ / pixelSize;
    // Upright text is sharpest with its base line on a whole pixel.
    if (transform.b == 0 && transform.c == 0) {
        const float y = transform.apply(pen).y;
        // The shift is turned back into node units. As c is 0 and the scale is positive, d can't
        // be 0.
        pen.y += (std::round(y) - y) / transform.d;
    }
    for (const ShapedGlyph& glyph : lines_[line].glyphs) {
        const GlyphPicture picture = glyph.font->picture(glyph.index, pixelSize);
        const Vec2 origin = pen + glyph.offset * fontSize_ + picture.box.origin * unitsPerPixel;
        renderer.drawQuad({picture.texture, picture.inColour ? Color::White.withAlpha(color.a) : color}, transform,
                          {origin, picture.box.size * unitsPerPixel}, picture.source);
        pen.x += glyph.advance * fontSize_;
    }
}

} // namespace tolvy
