#include "platform/engine/text/Font.h"

#include "platform/engine/base/EngineLog.h"
#include "platform/engine/services/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <map>
#include <unordered_map>

namespace tolvy {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 2;
constexpr int kMostPages = 6;
// Glyphs are drawn at sizes in steps of a quarter pixel.
constexpr int kSizeSteps = 4;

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
        GlyphPicture picture = add(render());
        return glyphs_[key] = std::move(picture);
    }

private:
    GlyphPicture add(const FT_GlyphSlotRec* slot)
    {
        const int width = slot ? static_cast<int>(slot->bitmap.width) : 0;
        const int height = slot ? static_cast<int>(slot->bitmap.rows) : 0;
        if (width == 0 || height == 0 || std::max(width, height) + 2 * kGap > kPageSide)
            return {};
        makeRoom(width, height);

        Image image = Image::filled(width, height, Color::White);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.rgba[(y * width + x) * 4 + 3] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        }
        page_->update(x_, y_, std::move(image));

        // A clear pixel all round lets the edge be filtered like the rest.
        const Size padded(width + 2, height + 2);
        GlyphPicture picture{
            page_, {{x_ - 1, y_ - 1}, padded}, {{slot->bitmap_left - 1, slot->bitmap_top - height - 1}, padded}};
        x_ += width + kGap;
        shelfHeight_ = std::max(shelfHeight_, height);
        return picture;
    }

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

std::string regularFile(bool bold, bool italic)
{
    return std::string("Roboto-") + (bold ? "Bold" : "") + (italic ? "Italic" : bold ? "" : "Regular") + ".ttf";
}

} // namespace

struct Font::Face {
    uint64_t number = 0;
    Bytes file;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;

    float inEms(int units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

Font& Font::get(const std::string& name, bool bold, bool italic)
{
    static auto& fonts = *new std::map<std::string, Font*>;
    const bool isRegular = name.empty() || name == regularFile(false, false);
    const std::string file = isRegular ? regularFile(bold, italic) : name;
    if (const auto found = fonts.find(file); found != fonts.end())
        return *found->second;

    auto face = std::make_unique<Face>(Face{fonts.size(), Files::read(file)});
    const auto length = static_cast<unsigned>(face->file.size());
    if (FT_New_Memory_Face(freeType(), face->file.data(), length, 0, &face->outlines) != 0) {
        engineLog("Font: cannot read " + file);
        return isRegular ? *(fonts[file] = new Font(nullptr)) : *(fonts[file] = &get({}, bold, italic));
    }
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(face->file.data()), length, HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    face->shaper = hb_font_create(hb_face_create(blob, 0));
    return *(fonts[file] = new Font(face.release()));
}

float Font::getAscent() const
{
    return face_ ? face_->inEms(face_->outlines->ascender) : 1;
}

float Font::getLineHeight() const
{
    return face_ ? face_->inEms(face_->outlines->ascender - face_->outlines->descender) : 1;
}

std::vector<ShapedGlyph> Font::shape(std::string_view text) const
{
    if (!face_ || text.empty())
        return {};
    static hb_buffer_t* const buffer = hb_buffer_create();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // A ligature would leave the caret nowhere to stand between its letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face_->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint,
                     infos[i].cluster,
                     face_->inEms(places[i].x_advance),
                     {face_->inEms(places[i].x_offset), face_->inEms(places[i].y_offset)}};
    }
    return glyphs;
}

GlyphPicture Font::picture(uint32_t glyph, float pixelSize) const
{
    const auto steps = static_cast<uint64_t>(std::lround(pixelSize * kSizeSteps));
    return Atlas::shared().get(face_->number << 48 | steps << 32 | glyph, [&]() -> FT_GlyphSlot {
        FT_Set_Char_Size(face_->outlines, 0, static_cast<FT_F26Dot6>(steps * 64 / kSizeSteps), 72, 72);
        return FT_Load_Glyph(face_->outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) ? nullptr
                                                                                          : face_->outlines->glyph;
    });
}

} // namespace tolvy
