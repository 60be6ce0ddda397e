#pragma once

#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/text/Font.h"

namespace tolvy {

/// A text broken into lines of placed glyphs. Invalid UTF-8 shows as a replacement mark.
class TextLayout {
public:
    TextLayout() = default;
    /// A `maxWidth` of 0 breaks only at line feeds.
    TextLayout(std::string_view text, const Font& font, float fontSize, float maxWidth = 0);

    int getLineCount() const { return static_cast<int>(lines_.size()); }
    /// Leading and trailing blanks count, except those at which a line was broken.
    float getLineWidth(int line) const { return lines_[line].width; }
    float getWidth() const;

    /// For a text of one line: where the caret stands before a byte, and the byte nearest to a place.
    float caretX(size_t byte) const { return caretX(0, byte); }
    size_t byteAt(float x) const { return byteAt(0, x); }

    // Bytes count in the text as it was given, for a text without carriage returns. The blanks at which a line was
    // broken, and a line feed, lie between the end of one line and the start of the next.
    size_t getLineStart(int line) const { return lines_[line].start; }
    size_t getLineEnd(int line) const { return lines_[line].end; }
    /// The line on which the caret before that byte stands: the last one that starts at or before it.
    int lineOf(size_t byte) const;
    float caretX(int line, size_t byte) const;
    /// The line's end when the place lies beyond it.
    size_t byteAt(int line, float x) const;

    /// Draws one line with its pen starting at `pen`, on the base line.
    void drawLine(Renderer& renderer, const Transform& transform, int line, Vec2 pen, Color color) const;

private:
    struct Line {
        std::vector<ShapedGlyph> glyphs;
        float width = 0;
        /// Where the paragraph starts, to which the glyphs' clusters are relative.
        size_t paragraph = 0;
        size_t start = 0;
        size_t end = 0;
    };

    void addParagraph(std::string_view paragraph, size_t offset, float maxWidth);
    void addLine(std::span<const ShapedGlyph> glyphs, size_t offset, size_t start, size_t end);

    const Font* font_ = nullptr;
    float fontSize_ = 0;
    size_t bytes_ = 0;
    std::vector<Line> lines_;
};

} // namespace tolvy
