#include "platform/engine/graphics/Image.h"

#include <SDL_image.h>
#include <cstring>
#include <memory>

namespace tolvy {
namespace {

constexpr int kLargestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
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
