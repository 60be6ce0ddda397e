#pragma once

#include "platform/engine/graphics/Texture.h"

#include <string_view>

namespace tolvy {

class Font;

/// A glyph's place in a line of shaped text. Lengths are fractions of the font size.
struct ShapedGlyph {
    /// The face that draws it: the font that shaped the text, or the system's colour emoji where that font has no
    /// glyph for a character.
    const Font* font = nullptr;
    uint32_t index = 0;
    /// The byte of the text at which its character starts.
    uint32_t cluster = 0;
    float advance = 0;
    Vec2 offset;
};

/// A glyph in the atlas. Lengths are pixels; `box` is measured from the pen on the base line.
struct GlyphPicture {
    Retained<Texture> texture;
    Rect source;
    Rect box;
    /// A colour glyph keeps its colours, where others take the colour of the text.
    bool inColour = false;
};

/// One typeface: it shapes text, and draws its glyphs into an atlas shared by all faces.
class Font {
public:
    /// `name` is a font file of the packaged assets. An empty or unknown name is the regular face, which alone has
    /// bold and italic forms.
    static Font& get(const std::string& name, bool bold = false, bool italic = false);

    /// Above the base line and in all, as fractions of the font size.
    float getAscent() const;
    float getLineHeight() const;

    /// The text must be valid UTF-8. A character that the face lacks comes from the system's colour emoji face when
    /// that has it, and is a box otherwise.
    std::vector<ShapedGlyph> shape(std::string_view text) const;
    GlyphPicture picture(uint32_t glyph, float pixelSize) const;

private:
    struct Face;

    explicit Font(Face* face) : face_(face) {}

    static const Font* colourEmoji();
    std::vector<ShapedGlyph> shapeOwn(std::string_view text, bool withLigatures) const;

    Face* face_;
};

} // namespace tolvy
