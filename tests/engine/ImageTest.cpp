#include "platform/engine/graphics/Image.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace tolvy {
namespace {

using Bytes = std::vector<uint8_t>;

void appendBigEndian(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void appendChunk(Bytes& out, const char (&kind)[5], const Bytes& data)
{
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    Bytes body(kind, kind + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    appendBigEndian(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

/// A PNG file of one row, with 8 bits a sample and no filter.
Bytes png(uint8_t colorType, int width, const Bytes& row, const Bytes& palette = {}, const Bytes& transparency = {})
{
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendBigEndian(header, width);
    appendBigEndian(header, 1);
    header.insert(header.end(), {8, colorType, 0, 0, 0});
    appendChunk(file, "IHDR", header);
    if (!palette.empty())
        appendChunk(file, "PLTE", palette);
    if (!transparency.empty())
        appendChunk(file, "tRNS", transparency);
    Bytes raw{0};
    raw.insert(raw.end(), row.begin(), row.end());
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});
    return file;
}

// Every kind of pixel that a picture file may hold comes out as the same straight RGBA.
TEST(Image, DecodesEveryKindOfPixelToRgba)
{
    const Bytes twoPixels{10, 20, 30, 40, 50, 60, 70, 80};
    const struct {
        const char* kind;
        Bytes file;
        Bytes rgba;
    } cases[] = {
        {"RGBA", png(6, 2, twoPixels), twoPixels},
        {"RGB", png(2, 2, {10, 20, 30, 50, 60, 70}), {10, 20, 30, 255, 50, 60, 70, 255}},
        {"RGB with a transparent colour",
         png(2, 2, {10, 20, 30, 50, 60, 70}, {}, {0, 50, 0, 60, 0, 70}),
         {10, 20, 30, 255, 50, 60, 70, 0}},
        {"palette", png(3, 2, {1, 0}, {10, 20, 30, 50, 60, 70}), {50, 60, 70, 255, 10, 20, 30, 255}},
        {"palette with alpha", png(3, 2, {1, 0}, {10, 20, 30, 50, 60, 70}, {40, 80}), {50, 60, 70, 80, 10, 20, 30, 40}},
        {"gray", png(0, 2, {0, 200}), {0, 0, 0, 255, 200, 200, 200, 255}},
        {"gray with alpha", png(4, 2, {200, 100, 0, 255}), {200, 200, 200, 100, 0, 0, 0, 255}},
    };
    for (const auto& [kind, file, rgba] : cases) {
        const std::optional<Image> image = Image::decode(file);
        ASSERT_TRUE(image) << kind;
        EXPECT_EQ(image->width, 2) << kind;
        EXPECT_EQ(image->height, 1) << kind;
        EXPECT_EQ(image->rgba, rgba) << kind;
    }
}

TEST(Image, RefusesWhatIsNoPicture)
{
    Bytes cut = png(6, 2, {10, 20, 30, 40, 50, 60, 70, 80});
    cut.resize(cut.size() / 2);
    for (const Bytes& file : {Bytes{}, Bytes{1, 2, 3}, cut})
        EXPECT_FALSE(Image::decode(file));
}

} // namespace
} // namespace tolvy
