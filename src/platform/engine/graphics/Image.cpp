#include "platform/engine/graphics/Image.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <libdeflate.h>
#include <memory>
#include <mutex>
#include <string_view>

namespace tolvy {
namespace {

constexpr int kLargestSide = 4096;

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
/// Its length, its type and its checksum, around its data.
constexpr size_t kChunkFrameBytes = 12;
constexpr size_t kHeaderBytes = 13;

enum ColorType : uint8_t { kRgb = 2, kRgba = 6 };
enum Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

uint32_t bigEndian(std::span<const uint8_t> bytes)
{
    return static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

bool isPng(std::span<const uint8_t> bytes)
{
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

struct PngHeader {
    uint32_t width;
    uint32_t height;
    uint8_t depth;
    uint8_t colorType;
    uint8_t compression;
    uint8_t filtering;
    uint8_t interlace;
};

/// Gives each chunk's type and data to `visit`, in order, if the file is a whole PNG: its signature, a header of the
/// right length first, and nothing after its end. The checksums are left alone: a damaged picture's pixels fail their
/// own.
bool readChunks(std::span<const uint8_t> bytes,
                const std::function<void(std::string_view type, std::span<const uint8_t> data)>& visit)
{
    if (!isPng(bytes))
        return false;
    bool isFirst = true;
    for (auto rest = bytes.subspan(kPngSignature.size()); rest.size() >= kChunkFrameBytes; isFirst = false) {
        const uint32_t length = bigEndian(rest);
        if (length > rest.size() - kChunkFrameBytes)
            return false;
        const auto typeAndData = rest.subspan(4, 4 + length);
        const std::string_view type(reinterpret_cast<const char*>(typeAndData.data()), 4);
        if ((isFirst || type == "IHDR") && (type != "IHDR" || length != kHeaderBytes))
            return false;
        visit(type, typeAndData.subspan(4));
        rest = rest.subspan(kChunkFrameBytes + length);
        if (type == "IEND")
            return rest.empty();
    }
    return false;
}

PngHeader readHeader(std::span<const uint8_t> data)
{
    return {bigEndian(data), bigEndian(data.subspan(4)), data[8], data[9], data[10], data[11], data[12]};
}

/// The four channels of a pixel side by side, with room to subtract.
using Lanes = int16_t __attribute__((vector_size(8)));

template <int Channels>
Lanes lanesOf(const uint8_t* pixel)
{
    return Lanes{pixel[0], pixel[1], pixel[2], static_cast<int16_t>(Channels == 4 ? pixel[3] : 0)};
}

Lanes absolute(Lanes value)
{
    const Lanes sign = value >> 15;
    return (value ^ sign) - sign;
}

Lanes select(Lanes mask, Lanes ifSet, Lanes otherwise)
{
    return (ifSet & mask) | (otherwise & ~mask);
}

/// Of the pixels to the left, above and above-left, the one nearest to left + above - above-left, in each channel.
Lanes paeth(Lanes left, Lanes up, Lanes aboveLeft)
{
    const Lanes toLeft = absolute(up - aboveLeft), toAbove = absolute(left - aboveLeft);
    const Lanes toAboveLeft = absolute(left + up - aboveLeft - aboveLeft);
    const Lanes isAboveNearer = toAbove < toLeft;
    const Lanes isAboveLeftNearest = toAboveLeft < select(isAboveNearer, toAbove, toLeft);
    return select(isAboveLeftNearest, aboveLeft, select(isAboveNearer, up, left));
}

/// The Paeth filter predicts each pixel from the one to the left that it has just made, so a row cannot be done faster
/// than a pixel at a time; all channels of a pixel at once then cost no more than one. `Rows` rows, one `stride` after
/// the other in both, go side by side, each a pixel behind the one above it, which lets the processor work on all of
/// them at once.
template <int Channels, int Rows>
void unfilterPaethRows(const uint8_t* in, size_t inStride, uint8_t* out, size_t outStride, const uint8_t* above,
                       uint32_t width)
{
    std::array<Lanes, Rows> left{}, aboveLeft{};
    for (uint32_t x = 0; x < width; ++x, in += Channels, out += 4, above += 4) {
        Lanes up = lanesOf<4>(above);
        for (int row = 0; row < Rows; ++row) {
            const Lanes made = (lanesOf<Channels>(in + row * inStride) + paeth(left[row], up, aboveLeft[row])) & 0xFF;
            aboveLeft[row] = up;
            left[row] = up = made;
            for (int channel = 0; channel < 4; ++channel)
                out[row * outStride + channel] = channel < Channels ? static_cast<uint8_t>(made[channel]) : 255;
        }
    }
}

/// Undoes a row's filter straight into RGBA pixels; `above` is the row of pixels above, zero for the first.
template <int Channels, class Predict>
void unfilterRow(const uint8_t* in, uint8_t* out, const uint8_t* above, uint32_t width, Predict predict)
{
    for (uint32_t x = 0; x < width; ++x, in += Channels, out += 4, above += 4) {
        for (int channel = 0; channel < Channels; ++channel) {
            const int left = x > 0 ? out[channel - 4] : 0, aboveLeft = x > 0 ? above[channel - 4] : 0;
            out[channel] = static_cast<uint8_t>(in[channel] + predict(left, above[channel], aboveLeft));
        }
        if constexpr (Channels == 3)
            out[3] = 255;
    }
}

template <int Channels>
bool unfilterRow(uint8_t filter, const uint8_t* in, uint8_t* out, const uint8_t* above, uint32_t width)
{
    switch (filter) {
    case kNone: unfilterRow<Channels>(in, out, above, width, [](int, int, int) { return 0; }); return true;
    case kSub: unfilterRow<Channels>(in, out, above, width, [](int left, int, int) { return left; }); return true;
    case kUp: unfilterRow<Channels>(in, out, above, width, [](int, int up, int) { return up; }); return true;
    case kAverage:
        unfilterRow<Channels>(in, out, above, width, [](int left, int up, int) { return (left + up) / 2; });
        return true;
    case kPaeth: unfilterPaethRows<Channels, 1>(in, 0, out, 0, above, width); return true;
    default: return false;
    }
}

/// The pictures that the game ships are 8-bit RGB or RGBA, and these decode here in one pass, much faster than
/// through SDL_image. Nothing for anything else, which goes there.
std::optional<Image> decodePlainPng(std::span<const uint8_t> bytes)
{
    std::optional<PngHeader> header;
    bool hasOthers = false;
    std::vector<uint8_t> packed;
    const bool isWhole = readChunks(bytes, [&](std::string_view type, std::span<const uint8_t> data) {
        if (type == "IHDR") {
            hasOthers |= header.has_value();
            header = readHeader(data);
        } else if (type == "IDAT")
            packed.insert(packed.end(), data.begin(), data.end());
        else
            hasOthers |= type == "tRNS";
    });
    if (!isWhole || hasOthers || !header || header->depth != 8 || header->compression != 0 || header->filtering != 0 ||
        header->interlace != 0 || (header->colorType != kRgb && header->colorType != kRgba) || header->width == 0 ||
        header->height == 0 || std::max(header->width, header->height) > kLargestSide)
        return {};

    const int channels = header->colorType == kRgb ? 3 : 4;
    const size_t rowBytes = 1 + size_t{header->width} * channels;
    std::vector<uint8_t> filtered(rowBytes * header->height);
    static thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        inflater(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), filtered.data(),
                                                filtered.size(), nullptr) != LIBDEFLATE_SUCCESS)
        return {};

    Image image = Image::filled(static_cast<int>(header->width), static_cast<int>(header->height), Color::Clear);
    const size_t pixelRowBytes = size_t{header->width} * 4;
    const std::vector<uint8_t> top(pixelRowBytes);
    for (size_t y = 0; y < header->height;) {
        const uint8_t* in = &filtered[y * rowBytes];
        uint8_t* out = &image.rgba[y * pixelRowBytes];
        const uint8_t* above = y > 0 ? out - pixelRowBytes : top.data();
        // Most rows of drawn art are Paeth rows, and two of them in a row go at once.
        if (in[0] == kPaeth && y + 1 < header->height && in[rowBytes] == kPaeth) {
            channels == 3 ? unfilterPaethRows<3, 2>(in + 1, rowBytes, out, pixelRowBytes, above, header->width)
                          : unfilterPaethRows<4, 2>(in + 1, rowBytes, out, pixelRowBytes, above, header->width);
            y += 2;
            continue;
        }
        if (!(channels == 3 ? unfilterRow<3>(in[0], in + 1, out, above, header->width)
                            : unfilterRow<4>(in[0], in + 1, out, above, header->width)))
            return {};
        ++y;
    }
    return image;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The formats that a phone's engine decodes. SDL_image would try many more on bytes from outside, and some of those
/// leak on damaged input.
bool isPictureFormat(SDL_RWops* source)
{
    return source &&
           (IMG_isPNG(source) || IMG_isJPG(source) || IMG_isGIF(source) || IMG_isWEBP(source) || IMG_isBMP(source));
}

} // namespace

Image Image::filled(int width, int height, Color color)
{
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (color != Color::Clear) {
        for (size_t at = 0; at < image.rgba.size(); at += 4)
            std::memcpy(&image.rgba[at], &color, 4);
    }
    return image;
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return {};
    if (std::optional<Image> plain = decodePlainPng(bytes))
        return plain;
    // SDL_image reads a chunk that runs past the end for as long as it says, and that may take minutes.
    if (isPng(bytes) && !readChunks(bytes, [](std::string_view, std::span<const uint8_t>) {}))
        return {};
    // SDL_image notes which formats it has started on each load, so one thread at a time.
    static std::mutex oneAtATime;
    std::unique_lock guard(oneAtATime);
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(isPictureFormat(file) ? IMG_Load_RW(file, 0) : nullptr, SDL_FreeSurface);
    if (file)
        SDL_RWclose(file);
    guard.unlock();
    if (!decoded || decoded->w <= 0 || decoded->h <= 0 || std::max(decoded->w, decoded->h) > kLargestSide)
        return {};
    // Only a palette or a transparent colour needs a surface of its own; other pixels go straight into the image.
    const bool isPlain = !SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) && !SDL_HasColorKey(decoded.get());
    const Surface rgba(isPlain ? nullptr : SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                       SDL_FreeSurface);
    if (!isPlain && !rgba)
        return {};
    const SDL_Surface* source = rgba ? rgba.get() : decoded.get();
    Image image = filled(source->w, source->h, Color::Clear);
    if (SDL_ConvertPixels(image.width, image.height, source->format->format, source->pixels, source->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        return {};
    return image;
}

std::optional<Size> Image::measurePng(std::span<const uint8_t> bytes)
{
    std::optional<PngHeader> header;
    const bool isWhole = readChunks(bytes, [&header](std::string_view type, std::span<const uint8_t> data) {
        if (type == "IHDR" && !header)
            header = readHeader(data);
    });
    if (!isWhole || header->width == 0 || header->height == 0 || std::max(header->width, header->height) > kLargestSide)
        return {};
    return Size(header->width, header->height);
}

Color Image::pixel(int x, int y) const
{
    const uint8_t* at = &rgba.at((static_cast<size_t>(y) * width + x) * 4);
    return {at[0], at[1], at[2], at[3]};
}

bool Image::savePng(const std::string& path) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return !rgba.empty() && surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace tolvy
