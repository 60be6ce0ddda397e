/*
 * Builds small PNG files in memory and checks that Image::decode turns them into straight RGBA
 * bytes, that Image::measurePng finds their size, and that both refuse broken input. Raw rows go
 * through pngOf, which packs them with zlib and wraps them in chunks with their checksums. The png
 * helper covers the plain case of a single unfiltered row, while filtered prepares several rows by
 * doing the reverse of what the decoder must do. The expected pixels are written out by hand, so
 * they do not depend on either helper.
 */
#include "platform/engine/graphics/Image.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace tolvy {
namespace {

using Bytes = std::vector<uint8_t>;

// Puts the highest byte first, as PNG stores its numbers: 300 becomes 0, 0, 1, 44.
void appendBigEndian(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The array of five is four letters and the closing null, so a literal of any other length does
// not compile.
void appendChunk(Bytes& out, const char (&kind)[5], const Bytes& data)
{
    // The length counts the data alone, without the kind or the checksum.
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    Bytes body(kind, kind + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    // The checksum covers the kind and the data but not the length, which is why those two are
    // joined in one buffer first.
    appendBigEndian(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

/// A PNG file with 8 bits a sample, of rows as they are packed: each behind its filter's number.
Bytes pngOf(uint8_t colorType, int width, int height, const Bytes& raw, const Bytes& palette = {},
            const Bytes& transparency = {})
{
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // After 8 bits a sample and the colour type come compression, filter method and interlacing,
    // all 0. With the two sizes this makes the 13 bytes that the format fixes for a header.
    header.insert(header.end(), {8, colorType, 0, 0, 0});
    appendChunk(file, "IHDR", header);
    // The palette has to stand before the transparency, and both before the pixels. An empty one
    // gets no chunk at all.
    if (!palette.empty())
        appendChunk(file, "PLTE", palette);
    if (!transparency.empty())
        appendChunk(file, "tRNS", transparency);
    // compressBound gives the most that packing can need; compress then sets `size` to what it
    // really wrote, and the resize cuts off the slack.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});
    return file;
}

/// One row, with no filter.
Bytes png(uint8_t colorType, int width, const Bytes& row, const Bytes& palette = {}, const Bytes& transparency = {})
{
    // The 0 in front is the filter's number that each row starts with.
    Bytes raw{0};
    raw.insert(raw.end(), row.begin(), row.end());
    return pngOf(colorType, width, 1, raw, palette, transparency);
}

// Every kind of pixel that a picture file may hold comes out as the same straight RGBA.
TEST(Image, DecodesEveryKindOfPixelToRgba)
{
    // The transparent colour has two bytes a sample, so {0, 50, 0, 60, 0, 70} means 50, 60, 70:
    // the second pixel matches it and gets alpha 0. The palette rows use the indices 1, 0, so the
    // second entry comes out first, with its own alpha of 80.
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
        // Stops the test here, since the lines below would read an empty optional.
        ASSERT_TRUE(image) << kind;
        EXPECT_EQ(image->width, 2) << kind;
        EXPECT_EQ(image->height, 1) << kind;
        EXPECT_EQ(image->rgba, rgba) << kind;
    }
}

/// Rows packed behind `filter`, which predicts each byte from the pixels to the left and above; one that is no
/// filter leaves them as they are.
Bytes filtered(const std::vector<Bytes>& rows, int channels, uint8_t filter)
{
    Bytes raw;
    for (size_t y = 0; y < rows.size(); ++y) {
        raw.push_back(filter);
        for (size_t x = 0; x < rows[y].size(); ++x) {
            // The bytes of a row's first pixel have no left neighbour and count it as 0. With 3
            // channels, byte 3 is the first to have one, byte 0.
            const bool hasLeft = x >= static_cast<size_t>(channels);
            const int left = hasLeft ? rows[y][x - channels] : 0;
            const int above = y > 0 ? rows[y - 1][x] : 0;
            const int aboveLeft = y > 0 && hasLeft ? rows[y - 1][x - channels] : 0;
            // In the second RGB row, byte 3 has left 60, above 250 and above left 10. The guess is
            // 300, at distances 240, 50 and 290, so above is picked. A tie goes to left first,
            // then to above, and the decoder must break it the same way.
            const int guess = left + above - aboveLeft;
            const int toLeft = std::abs(guess - left), toAbove = std::abs(guess - above);
            const int toAboveLeft = std::abs(guess - aboveLeft);
            const int paeth = toLeft <= toAbove && toLeft <= toAboveLeft ? left
                              : toAbove <= toAboveLeft                   ? above
                                                                         : aboveLeft;
            // The sum is taken as int, so it does not wrap at 256 before it is halved; the half is
            // rounded down.
            const int predicted[] = {0, left, above, (left + above) / 2, paeth};
            // The difference wraps to a byte: 7 - 250 is stored as 13, and adding 250 back gives
            // 263, which is 7 again.
            raw.push_back(static_cast<uint8_t>(rows[y][x] - (filter < std::size(predicted) ? predicted[filter] : 0)));
        }
    }
    return raw;
}

// Every filter, on neighbours that differ enough for the last one to pick each of its three candidates; three rows of
// it go two at a time and then one alone.
TEST(Image, UndoesEveryRowFilter)
{
    const struct {
        uint8_t colorType;
        int channels;
        std::vector<Bytes> rows;
        Bytes rgba;
    } kinds[] = {
        {2,
         3,
         {{10, 200, 30, 250, 5, 90, 0, 255, 128},
          {60, 20, 240, 7, 180, 33, 99, 1, 250},
          {3, 77, 160, 222, 40, 9, 130, 250, 61}},
         {10, 200, 30, 255, 250, 5,   90, 255, 0,   255, 128, 255, 60, 20,  240, 255, 7,  180,
          33, 255, 99, 1,   250, 255, 3,  77,  160, 255, 222, 40,  9,  255, 130, 250, 61, 255}},
        {6,
         4,
         {{10, 200, 30, 40, 250, 5, 90, 0}, {255, 128, 60, 20, 240, 7, 180, 33}},
         {10, 200, 30, 40, 250, 5, 90, 0, 255, 128, 60, 20, 240, 7, 180, 33}},
    };
    for (uint8_t filter = 0; filter <= 4; ++filter) {
        for (const auto& [colorType, channels, rows, rgba] : kinds) {
            // Taken from the first row, so the rows of a kind must all have the same length: 9
            // bytes of 3 channels make a width of 3.
            const int width = static_cast<int>(rows[0].size()) / channels;
            const int height = static_cast<int>(rows.size());
            const Bytes file = pngOf(colorType, width, height, filtered(rows, channels, filter));
            const std::optional<Image> image = Image::decode(file);
            ASSERT_TRUE(image) << "filter " << int{filter} << ", " << channels << " channels";
            EXPECT_EQ(image->rgba, rgba) << "filter " << int{filter} << ", " << channels << " channels";
            EXPECT_EQ(Image::measurePng(file), Size(width, height));
        }
    }
    // The size and the bytes fit together here, so the filter's number is all that is wrong.
    EXPECT_FALSE(Image::decode(pngOf(6, 2, 2, filtered(kinds[1].rows, 4, 5)))) << "no such filter";
}

TEST(Image, RefusesWhatIsNoPicture)
{
    Bytes cut = png(6, 2, {10, 20, 30, 40, 50, 60, 70, 80});
    // Its second chunk says that it runs on for six million bytes, and SDL_image would take its time to read them.
    const Bytes overlong{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                         0x52, 0x00, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00, 0x0c, 0x08, 0x06, 0x00, 0x00, 0x00, 0x56,
                         0x75, 0x5c, 0xe7, 0x00, 0x5c, 0x00, 0x06, 0x62, 0x4b, 0x47, 0x44, 0x00, 0xff, 0x00, 0xff,
                         0x00, 0xff, 0xa0, 0xbd, 0xa7, 0x93, 0x00, 0x00, 0x00, 0x0f, 0x49, 0x44, 0x41, 0x54, 0x28,
                         0x91, 0x63, 0x60, 0x18, 0x05, 0xa3, 0x80, 0x3a, 0x00, 0x00, 0x02, 0x4c, 0x00, 0x01, 0x4e,
                         0x94, 0x8c, 0x4d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The half that is left still holds the signature and the whole header, so measurePng must ask
    // for more than the two sizes in it.
    cut.resize(cut.size() / 2);
    Bytes twoHeaders = png(6, 2, {10, 20, 30, 40, 50, 60, 70, 80});
    // 33 is the 8 bytes of the signature plus the 25 of the header chunk: 4 of length, 4 of kind,
    // 13 of data, 4 of checksum. The second header, with no data, thus lands right behind the
    // first.
    twoHeaders.insert(twoHeaders.begin() + 33, {0, 0, 0, 0, 'I', 'H', 'D', 'R', 1, 2, 3, 4});
    const std::string drawing =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
    for (const Bytes& file :
         {Bytes{}, Bytes{1, 2, 3}, cut, overlong, twoHeaders, Bytes(drawing.begin(), drawing.end())}) {
        EXPECT_FALSE(Image::decode(file));
        EXPECT_FALSE(Image::measurePng(file));
    }
}

} // namespace
} // namespace tolvy
