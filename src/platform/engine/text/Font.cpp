/*
 * Shapes text into glyphs with HarfBuzz and draws them with FreeType into shared texture pages.
 * `Font::get` loads a face on first use and keeps it. `shape` runs text through that face and has
 * the stretches it lacks shaped again by the system's emoji face, so one line can mix glyphs of
 * two fonts. Each glyph carries its font, whose `picture` looks it up in the atlas and draws it
 * only if it isn't there. Shaping works in fractions of the font size, drawing in pixels.
 */
#include "platform/engine/text/Font.h"

#include "platform/engine/base/EngineLog.h"
#include "platform/engine/services/Files.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <array>
#include <cmath>
#include <hb.h>
#include <map>
#include <unordered_map>

namespace tolvy {
namespace {

constexpr int kPageSide = 1024;
// Twice the clear pixel that `add` takes round a glyph, so the sources of neighbours touch but
// don't overlap.
constexpr int kGap = 2;
constexpr int kMostPages = 6;
// Glyphs are drawn at sizes in steps of a quarter pixel.
constexpr int kSizeSteps = 4;
// The emoji face's glyphs are told apart from those of the fonts, which are numbered from 0, in the atlas.
constexpr uint64_t kEmojiFaceNumber = 0xFFFF;
// A character that every colour emoji face has.
constexpr FcChar32 kGrinningFace = 0x1F600;

/// A glyph drawn in pixels, with its place from the pen on the base line: `left` to its right, `top` above.
struct Raster {
    Image image;
    int left = 0;
    int top = 0;
    bool inColour = false;
};

/// Glyph pictures on shelves of texture pages. When it is full it starts afresh; a frame that still uses an old page
/// keeps that alive.
class Atlas {
public:
    static Atlas& shared()
    {
        static auto* atlas = new Atlas;
        return *atlas;
    }

    template <class Render>
    const GlyphPicture& get(uint64_t key, Render render)
    {
        if (const auto found = glyphs_.find(key); found != glyphs_.end())
            return found->second;
        // The drawing comes first and the entry after it, since `add` may empty the whole map to
        // make room.
        GlyphPicture picture = add(render());
        return glyphs_[key] = std::move(picture);
    }

private:
    // A glyph without pixels, such as a space, or with a side over 1020 pixels gives an empty
    // picture, which is cached like the others.
    GlyphPicture add(Raster raster)
    {
        const int width = raster.image.width;
        const int height = raster.image.height;
        if (width == 0 || height == 0 || std::max(width, height) + 2 * kGap > kPageSide)
            return {};
        makeRoom(width, height);
        page_->update(x_, y_, std::move(raster.image));

        // A clear pixel all round lets the edge be filtered like the rest.
        const Size padded(width + 2, height + 2);
        // The box starts at its lower left, with up positive. A raster 10 wide and 12 high with
        // left 1 and top 9 gives a box from (0, -4), 12 by 14, whose upper edge is at 10.
        GlyphPicture picture{
            page_, {{x_ - 1, y_ - 1}, padded}, {{raster.left - 1, raster.top - height - 1}, padded}, raster.inColour};
        x_ += width + kGap;
        shelfHeight_ = std::max(shelfHeight_, height);
        return picture;
    }

    // Moves `x_` and `y_` to a free place, on the next shelf or a new page if need be. With `x_`
    // at 1000, a width of 30 would need 1032, so a shelf 24 high that began at 2 is closed and the
    // next begins at 28. `add` has already turned away what an empty page can't hold.
    void makeRoom(int width, int height)
    {
        if (x_ + width + kGap > kPageSide) {
            x_ = kGap;
            y_ += std::exchange(shelfHeight_, 0) + kGap;
        }
        if (page_ && y_ + height + kGap <= kPageSide)
            return;
        if (++pages_ > kMostPages) {
            glyphs_.clear();
            pages_ = 1;
        }
        page_ = Texture::create(Image::filled(kPageSide, kPageSide, Color::Clear));
        x_ = y_ = kGap;
        shelfHeight_ = 0;
    }

    std::unordered_map<uint64_t, GlyphPicture> glyphs_;
    Retained<Texture> page_;
    int pages_ = 0;
    int x_ = kGap;
    int y_ = kGap;
    int shelfHeight_ = 0;
};

FT_Library freeType()
{
    static FT_Library library = nullptr;
    if (!library)
        FT_Init_FreeType(&library);
    return library;
}

// Bold gives `Roboto-Bold.ttf`, italic `Roboto-Italic.ttf`, both `Roboto-BoldItalic.ttf` and
// neither `Roboto-Regular.ttf`.
std::string regularFile(bool bold, bool italic)
{
    return std::string("Roboto-") + (bold ? "Bold" : "") + (italic ? "Italic" : bold ? "" : "Regular") + ".ttf";
}

/// The system's colour emoji face, as a phone has one; empty when there is none.
std::string colourEmojiFile()
{
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, kGrinningFace);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddBool(pattern, FC_COLOR, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);

    // The best match may be any face at all.
    std::string file;
    FcBool inColour = FcFalse;
    FcCharSet* characters = nullptr;
    FcChar8* path = nullptr;
    if (match && FcPatternGetBool(match, FC_COLOR, 0, &inColour) == FcResultMatch && inColour &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch &&
        FcCharSetHasChar(characters, kGrinningFace) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    return file;
}

// Turns 8-bit cover into white pixels with that cover as alpha, so that the text's colour can tint
// them. Rows are `pitch` bytes apart, which may be more than the width.
Raster inGrey(const FT_Bitmap& bitmap, int left, int top)
{
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Raster raster{Image::filled(width, height, Color::White), left, top};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            raster.image.rgba[(y * width + x) * 4 + 3] = bitmap.buffer[y * bitmap.pitch + x];
    }
    return raster;
}

/// A colour glyph comes at the one size of its face, its colours already weighed by their cover. Each pixel takes the
/// average of the part of the bitmap that it covers.
Raster inColour(const FT_Bitmap& bitmap, int left, int top, float scale)
{
    const auto scaled = [&](float length) { return std::max(1, static_cast<int>(std::ceil(length * scale))); };
    const int width = scaled(static_cast<float>(bitmap.width));
    const int height = scaled(static_cast<float>(bitmap.rows));
    Raster raster{Image::filled(width, height, Color::Clear), static_cast<int>(std::lround(left * scale)),
                  static_cast<int>(std::lround(top * scale)), true};
    // The source pixels, end excluded, under one target pixel. At scale 0.25, target 3 covers 12
    // to 16; at scale 2 it covers 1 to 2. The start is held to the last pixel and the end to at
    // least one more, so rounding can't leave the span empty.
    const auto sourceSpan = [&](int at, unsigned length) {
        const auto first = std::min(static_cast<int>(at / scale), static_cast<int>(length) - 1);
        return std::pair(
            first, std::clamp(static_cast<int>(std::ceil((at + 1) / scale)), first + 1, static_cast<int>(length)));
    };
    for (int y = 0; y < height; ++y) {
        const auto [firstRow, endRow] = sourceSpan(y, bitmap.rows);
        for (int x = 0; x < width; ++x) {
            const auto [from, to] = sourceSpan(x, bitmap.width);
            std::array<unsigned, 4> sum{};
            for (int row = firstRow; row < endRow; ++row) {
                const uint8_t* bgra = bitmap.buffer + row * bitmap.pitch + from * 4;
                for (int column = from; column < to; ++column, bgra += 4) {
                    for (int channel = 0; channel < 4; ++channel)
                        sum[channel] += bgra[channel];
                }
            }
            const unsigned alpha = sum[3];
            if (alpha == 0)
                continue;
            // Colour is divided by the summed alpha, but alpha by the pixel count. One pixel of
            // red 200 and alpha 200 beside a clear one gives red 200 * 255 / 200 = 255 with alpha
            // 100. The index `2 - channel` turns BGR into RGB.
            const auto count = static_cast<unsigned>((endRow - firstRow) * (to - from));
            uint8_t* rgba = &raster.image.rgba[(y * width + x) * 4];
            // A texture weighs the colours by their cover itself.
            for (int channel = 0; channel < 3; ++channel)
                rgba[channel] = static_cast<uint8_t>(std::min(255u, sum[2 - channel] * 255 / alpha));
            rgba[3] = static_cast<uint8_t>(alpha / count);
        }
    }
    return raster;
}

} // namespace

struct Font::Face {
    uint64_t number = 0;
    // FreeType and HarfBuzz read these bytes in place, so they must stay unchanged as long as the
    // face is used. Empty for the emoji face, which is opened by path.
    Bytes file;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    /// A face of colour bitmaps at one size, rather than outlines.
    bool inColour = false;

    /// The shaper's, since FreeType gives a face of bitmaps none.
    float unitsPerEm = 1;

    float inEms(int units) const { return static_cast<float>(units) / unitsPerEm; }
};

Font& Font::get(const std::string& name, bool bold, bool italic)
{
    static auto& fonts = *new std::map<std::string, Font*>;
    // Bold and italic choose another file only for the regular face; asking for that by its file
    // name counts as well.
    const bool isRegular = name.empty() || name == regularFile(false, false);
    const std::string file = isRegular ? regularFile(bold, italic) : name;
    if (const auto found = fonts.find(file); found != fonts.end())
        return *found->second;

    // The map's size gives each loaded face a number of its own, since entries are never removed.
    auto face = std::make_unique<Face>(Face{fonts.size(), Files::read(file)});
    const auto length = static_cast<unsigned>(face->file.size());
    if (FT_New_Memory_Face(freeType(), face->file.data(), length, 0, &face->outlines) != 0) {
        engineLog("Font: cannot read " + file);
        // A regular file that can't be read gets a font without a face, which ends the fallback.
        // Either outcome is cached, so the failure is logged once per file.
        return isRegular ? *(fonts[file] = new Font(nullptr)) : *(fonts[file] = &get({}, bold, italic));
    }
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(face->file.data()), length, HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    face->shaper = hb_font_create(hb_face_create(blob, 0));
    face->unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(face->shaper)));
    return *(fonts[file] = new Font(face.release()));
}

float Font::getAscent() const
{
    return face_ ? face_->inEms(face_->outlines->ascender) : 1;
}

// The descender is negative, so subtracting it adds the part below the base line: 1900 and -500 at
// 2048 units per em give 2400 / 2048, about 1.17.
float Font::getLineHeight() const
{
    return face_ ? face_->inEms(face_->outlines->ascender - face_->outlines->descender) : 1;
}

const Font* Font::colourEmoji()
{
    static const Font* const emoji = []() -> const Font* {
        const std::string file = colourEmojiFile();
        auto face = std::make_unique<Face>(Face{kEmojiFaceNumber});
        if (file.empty() || FT_New_Face(freeType(), file.c_str(), 0, &face->outlines) != 0 ||
            !FT_HAS_COLOR(face->outlines) || face->outlines->num_fixed_sizes == 0 ||
            FT_Select_Size(face->outlines, 0) != 0) {
            engineLog("Font: there is no colour emoji face, so emoji show as boxes");
            return nullptr;
        }
        face->inColour = true;
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        face->shaper = hb_font_create(hb_face_create(blob, 0));
        face->unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(face->shaper)));
        hb_blob_destroy(blob);
        return new Font(face.release());
    }();
    return emoji;
}

std::vector<ShapedGlyph> Font::shape(std::string_view text) const
{
    if (!face_ || text.empty())
        return {};
    std::vector<ShapedGlyph> glyphs = shapeOwn(text, false);
    const auto isMissing = [](const ShapedGlyph& glyph) { return glyph.index == 0; };
    const Font* emoji = std::ranges::any_of(glyphs, isMissing) ? colourEmoji() : nullptr;
    if (!emoji)
        return glyphs;

    // Runs of characters with a missing glyph are shaped again by the emoji face, which joins sequences of several
    // characters, such as flags, into one glyph. What it lacks too stays a box.
    const auto clusterEnd = [&](size_t i) {
        const size_t start = i;
        while (i < glyphs.size() && glyphs[i].cluster == glyphs[start].cluster)
            ++i;
        return i;
    };
    // One missing glyph is enough to replace its whole cluster, as glyphs that share a cluster
    // stand for the same bytes.
    const auto hasMissing = [&](size_t i) {
        return std::any_of(glyphs.begin() + static_cast<ptrdiff_t>(i),
                           glyphs.begin() + static_cast<ptrdiff_t>(clusterEnd(i)), isMissing);
    };
    const float boxAdvance = face_->inEms(hb_font_get_glyph_h_advance(face_->shaper, 0));
    std::vector<ShapedGlyph> mended;
    for (size_t i = 0; i < glyphs.size();) {
        if (!hasMissing(i)) {
            const size_t end = clusterEnd(i);
            mended.insert(mended.end(), glyphs.begin() + static_cast<ptrdiff_t>(i),
                          glyphs.begin() + static_cast<ptrdiff_t>(end));
            i = end;
            continue;
        }
        size_t end = clusterEnd(i);
        while (end < glyphs.size() && hasMissing(end))
            end = clusterEnd(end);
        // For an "a", a four-byte emoji and a "b", the clusters are 0, 1 and 5, so bytes 1 to 5 go
        // to the emoji face, whose clusters count from 0 and get 1 added. This relies on clusters
        // rising, which the left-to-right direction in `shapeOwn` ensures.
        const uint32_t from = glyphs[i].cluster;
        const auto to = end < glyphs.size() ? glyphs[end].cluster : static_cast<uint32_t>(text.size());
        for (ShapedGlyph glyph : emoji->shapeOwn(text.substr(from, to - from), true)) {
            glyph.cluster += from;
            // Glyph 0 of the emoji face is swapped for this font's own box, so missing characters
            // look the same with or without an emoji face.
            if (isMissing(glyph))
                glyph = {this, 0, glyph.cluster, boxAdvance};
            mended.push_back(glyph);
        }
        i = end;
    }
    return mended;
}

std::vector<ShapedGlyph> Font::shapeOwn(std::string_view text, bool withLigatures) const
{
    // One buffer serves every call, so its glyphs are copied out before returning.
    static hb_buffer_t* const buffer = hb_buffer_create();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // A ligature would leave the caret nowhere to stand between its letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face_->shaper, buffer, withLigatures ? nullptr : &noLigatures, withLigatures ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` is a glyph index, with 0 for a missing one. Places come in
        // font units, as the shaper's scale is left at units per em.
        glyphs[i] = {this,
                     infos[i].codepoint,
                     infos[i].cluster,
                     face_->inEms(places[i].x_advance),
                     {face_->inEms(places[i].x_offset), face_->inEms(places[i].y_offset)}};
    }
    return glyphs;
}

// The key holds the face number from bit 48, the size in quarter pixels from bit 32 and the glyph
// below. A size of 16.3 gives 65.2, rounded to 65, so it shares the picture drawn at 16.25. The
// font must have a face; one without shapes text to nothing and so yields no glyphs to draw.
GlyphPicture Font::picture(uint32_t glyph, float pixelSize) const
{
    const auto steps = static_cast<uint64_t>(std::lround(pixelSize * kSizeSteps));
    return Atlas::shared().get(face_->number << 48 | steps << 32 | glyph, [&]() -> Raster {
        FT_Face outlines = face_->outlines;
        if (face_->inColour) {
            if (FT_Load_Glyph(outlines, glyph, FT_LOAD_COLOR) != 0 ||
                outlines->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
                return {};
            // In 64ths of a pixel.
            const auto strikePixels = static_cast<float>(outlines->available_sizes[0].y_ppem) / 64;
            // With a strike of 128 pixels, a size of 32 gives 128 steps and a scale of 128 / 4 /
            // 128 = 0.25.
            const float scale = static_cast<float>(steps) / kSizeSteps / strikePixels;
            return inColour(outlines->glyph->bitmap, outlines->glyph->bitmap_left, outlines->glyph->bitmap_top, scale);
        }
        // The FreeType face is shared by all sizes, so the size is set for each drawing. At 72 dpi
        // a point is a pixel: 65 steps become 1040 64ths, or 16.25 pixels.
        FT_Set_Char_Size(outlines, 0, static_cast<FT_F26Dot6>(steps * 64 / kSizeSteps), 72, 72);
        if (FT_Load_Glyph(outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
            return {};
        return inGrey(outlines->glyph->bitmap, outlines->glyph->bitmap_left, outlines->glyph->bitmap_top);
    });
}

} // namespace tolvy
