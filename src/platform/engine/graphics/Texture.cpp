#include "platform/engine/graphics/Texture.h"

#include "platform/engine/base/EngineLog.h"
#include "platform/engine/base/Workers.h"
#include "platform/engine/services/Files.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tolvy {
namespace {

constexpr int kSmallPicturePixels = 256 * 256;

auto& textures()
{
    static auto* byKey = new std::unordered_map<std::string, Retained<Texture>>;
    return *byKey;
}

auto& frames()
{
    static auto* byName = new std::unordered_map<std::string, SpriteFrame>;
    return *byName;
}

/// Multiplies the alpha in, so that filtering leaves no dark fringes.
Texture::Alpha premultiply(Image& image)
{
    bool opaque = true;
    int left = image.width, right = 0, top = image.height, bottom = 0;
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        uint8_t* const row = image.rgba.data() + y * rowBytes;
        const uint8_t* lastShown = nullptr;
        for (uint8_t *pixel = row, *end = row + rowBytes; pixel != end; pixel += 4) {
            if (pixel[3] == 255) {
                lastShown = pixel;
                continue;
            }
            opaque = false;
            if (pixel[3] == 0) {
                std::fill_n(pixel, 3, 0);
                continue;
            }
            lastShown = pixel;
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
        if (!lastShown)
            continue;
        int first = 0;
        while (row[first * 4 + 3] == 0)
            ++first;
        left = std::min(left, first), right = std::max(right, static_cast<int>((lastShown - row) / 4) + 1);
        top = std::min(top, y), bottom = y + 1;
    }
    const bool clear = right == 0;
    return {.opaque = opaque, .clear = clear, .shown = clear ? Rect() : Rect(left, top, right - left, bottom - top)};
}

/// Where a pixel of a level halved from `length` pixels samples the level before: its first pixel, the next one, and
/// the weight of the next, in 256ths. An even length averages pairs; an odd one is resampled across its whole length,
/// as a driver's filtered blit does.
struct Tap {
    size_t first;
    size_t next;
    uint32_t weight;
};

std::vector<Tap> halvingTaps(int length)
{
    const int halved = std::max(1, length / 2);
    std::vector<Tap> taps(halved);
    for (int at = 0; at < halved; ++at) {
        const float center = std::max(0.f, (at + 0.5f) * length / halved - 0.5f);
        const int first = std::min(static_cast<int>(center), length - 1);
        taps[at] = {static_cast<size_t>(first), static_cast<size_t>(std::min(first + 1, length - 1)),
                    static_cast<uint32_t>(std::lround((center - first) * 256))};
    }
    return taps;
}

/// Whether a level of this size has smaller ones under it.
bool hasLevelsUnder(int width, int height)
{
    return width > 1 || height > 1;
}

/// A level halved, with linear filtering. `rows(first, last)` gives the rows `first` to `last` of the level being
/// halved, one after the other.
template <typename Rows>
Image halved(int width, int height, Rows&& rows)
{
    const std::vector<Tap> columns = halvingTaps(width), taps = halvingTaps(height);
    Image next = Image::filled(static_cast<int>(columns.size()), static_cast<int>(taps.size()), Color::Clear);
    const size_t stride = static_cast<size_t>(width) * 4;
    uint8_t* out = next.rgba.data();
    for (const Tap& row : taps) {
        const uint8_t* top = rows(row.first, row.next);
        const uint8_t* bottom = top + (row.next - row.first) * stride;
        for (const Tap& column : columns) {
            const size_t left = column.first * 4, right = column.next * 4;
            for (size_t channel = 0; channel < 4; ++channel) {
                const uint32_t upper =
                    top[left + channel] * (256 - column.weight) + top[right + channel] * column.weight;
                const uint32_t lower =
                    bottom[left + channel] * (256 - column.weight) + bottom[right + channel] * column.weight;
                *out++ = static_cast<uint8_t>((upper * (256 - row.weight) + lower * row.weight + 32768) >> 16);
            }
        }
    }
    return next;
}

Image halved(const Image& level)
{
    const size_t stride = static_cast<size_t>(level.width) * 4;
    return halved(level.width, level.height, [&](size_t first, size_t) { return level.rgba.data() + first * stride; });
}

/// Uploads `level` as mipmap level `number`, then each level under it, halving down to one pixel.
void uploadLevels(Image level, int number)
{
    for (;; ++number) {
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
        if (!hasLevelsUnder(level.width, level.height))
            return;
        level = halved(level);
    }
}

/// The mipmaps under a first level that has been uploaded.
void uploadMipmaps(Image first)
{
    if (!hasLevelsUnder(first.width, first.height))
        return;
    Image second = halved(first);
    first = {};
    uploadLevels(std::move(second), 1);
}

/// A texture's first level halved, from its pixels read back through a framebuffer of its own, in the order that they
/// were uploaded. They are read a band of rows at a time, so that a large picture is never held whole a second time.
/// Nothing when the driver cannot draw into it.
std::optional<Image> halvedReadBack(GLuint texture, Size size)
{
    constexpr int kBandRows = 64;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::optional<Image> second;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
        Image band = Image::filled(width, std::min(kBandRows, height), Color::Clear);
        size_t bandFirst = 0, bandRows = 0;
        second = halved(width, height, [&](size_t first, size_t last) {
            if (first < bandFirst || last >= bandFirst + bandRows) {
                bandFirst = first;
                bandRows = std::min<size_t>(band.height, height - first);
                glReadPixels(0, static_cast<GLint>(first), width, static_cast<GLsizei>(bandRows), GL_RGBA,
                             GL_UNSIGNED_BYTE, band.rgba.data());
            }
            return band.rgba.data() + (first - bandFirst) * width * 4;
        });
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return second;
}

} // namespace

Texture* Texture::create(Image image)
{
    return make<Texture>(std::move(image));
}

Texture* Texture::white()
{
    static auto* pixel = new Texture(Image::filled(1, 1, Color::White));
    return pixel;
}

Texture* Texture::create(Size size, Decoder decode, Decoder otherwise)
{
    return make<Texture>(size, std::move(decode), std::move(otherwise));
}

Texture::Texture(Image image) : size_(image.width, image.height), pending_(std::move(image))
{
    alpha_ = premultiply(pending_);
}

Texture::Texture(Size size, Decoder decode, Decoder otherwise)
    : size_(size),
      decoding_(Workers::run([decode = std::move(decode)]() -> std::optional<Ready> {
          std::optional<Image> pixels = decode();
          if (!pixels)
              return {};
          const Alpha alpha = premultiply(*pixels);
          return Ready{std::move(*pixels), alpha};
      })),
      otherwise_(std::move(otherwise)),
      alpha_{.shown = {{}, size}}
{}

Texture::~Texture()
{
    if (name_)
        glDeleteTextures(1, &name_);
}

void Texture::update(int x, int y, Image patch)
{
    const Alpha alpha = premultiply(patch);
    if (!name_) {
        Image& pixels = pending();
        for (int row = 0; row < patch.height; ++row) {
            std::copy_n(patch.rgba.begin() + row * patch.width * 4, patch.width * 4,
                        pixels.rgba.begin() + ((y + row) * pixels.width + x) * 4);
        }
    } else {
        hasMipmaps_ = false;
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.rgba.data());
    }
    if (!alpha.clear) {
        const Rect shown(alpha.shown.origin + Vec2(x, y), alpha.shown.size);
        alpha_.shown = alpha_.clear ? shown : alpha_.shown.united(shown);
    }
    alpha_.opaque &= alpha.opaque;
    alpha_.clear &= alpha.clear;
}

void Texture::bind(bool shrunk)
{
    const bool isNew = !name_;
    if (isNew)
        glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (isNew) {
        Image image = std::exchange(pending(), {});
        // While the pixels are at hand, the mipmaps cost little; later they have to be read back first. A small
        // picture (a card, an icon) that is first drawn full size is often drawn small later, so it gets them at
        // once: a third more of what it takes is little.
        hasMipmaps_ = shrunk || image.width * image.height <= kSmallPicturePixels;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Set before the pixels arrive, the filter tells the driver whether to make room for mipmaps at all.
        setFilter(hasMipmaps_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        if (hasMipmaps_)
            uploadMipmaps(std::move(image));
    }
    // The driver's own mipmaps stop the frame for a tenth of a second the first time, and on some pictures each time.
    if (shrunk && !std::exchange(hasMipmaps_, true) && hasLevelsUnder(size_.width, size_.height)) {
        if (std::optional<Image> second = halvedReadBack(name_, size_))
            uploadLevels(std::move(*second), 1);
        else
            glGenerateMipmap(GL_TEXTURE_2D);
    }
    if (usesMipmaps_ != shrunk)
        setFilter(shrunk);
}

Image& Texture::pending()
{
    if (!decoding_.valid())
        return pending_;
    std::optional<Ready> decoded = decoding_.get();
    const auto fits = [this](const Image& pixels) { return Size(pixels.width, pixels.height) == size_; };
    if (decoded && fits(decoded->pixels)) {
        pending_ = std::move(decoded->pixels);
        alpha_ = decoded->alpha;
    } else if (std::optional<Image> instead = otherwise_ ? otherwise_() : std::nullopt; instead && fits(*instead)) {
        pending_ = std::move(*instead);
        alpha_ = premultiply(pending_);
    } else {
        engineLog("Texture: a picture did not decode");
        pending_ = Image::filled(static_cast<int>(size_.width), static_cast<int>(size_.height), Color::Clear);
        alpha_ = {.opaque = false, .clear = true};
    }
    otherwise_ = {};
    return pending_;
}

void Texture::setFilter(bool usesMipmaps)
{
    usesMipmaps_ = usesMipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

Texture* TextureCache::load(const std::string& path)
{
    if (Texture* known = find(path))
        return known;
    return decode(path, Files::read(path));
}

Texture* TextureCache::decode(const std::string& key, std::vector<uint8_t> bytes, Texture::Decoder otherwise)
{
    if (const std::optional<Size> size = Image::measurePng(bytes)) {
        return textures()[key] = Texture::create(
                   *size, [bytes = std::move(bytes)] { return Image::decode(bytes); }, std::move(otherwise));
    }
    auto image = Image::decode(bytes);
    return image ? add(key, std::move(*image)) : nullptr;
}

Texture* TextureCache::add(const std::string& key, Image image)
{
    return textures()[key] = Texture::create(std::move(image));
}

Texture* TextureCache::find(const std::string& key)
{
    const auto found = textures().find(key);
    return found == textures().end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& key)
{
    textures().erase(key);
}

void TextureCache::clear()
{
    textures().clear();
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame frame)
{
    frames()[name] = std::move(frame);
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name)
{
    const auto found = frames().find(name);
    return found == frames().end() ? nullptr : &found->second;
}

} // namespace tolvy
