#pragma once

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/graphics/Image.h"

#include <functional>
#include <future>

namespace tolvy {

/// A picture that can be drawn. It reaches the GPU only when it is first drawn.
class Texture : public Ref {
public:
    static Texture* create(Image image);
    /// What makes a picture's pixels, or nothing when it cannot.
    using Decoder = std::function<std::optional<Image>()>;
    /// Whether every pixel is opaque, or none shows at all, and the box around those that show, in pixels from the
    /// top-left corner. Until the pixels are known, nothing is opaque and all of it may show.
    struct Alpha {
        bool opaque = false;
        bool clear = false;
        Rect shown;
    };

    /// One whose pixels `decode` makes on the workers: it waits for them when it is first drawn or changed. If they
    /// turn out not to decode after all, `otherwise` makes them there and then, and failing that it is clear.
    static Texture* create(Size size, Decoder decode, Decoder otherwise = {});
    /// One white pixel, for blocks of plain colour.
    static Texture* white();

    explicit Texture(Image image);
    Texture(Size size, Decoder decode, Decoder otherwise);
    ~Texture() override;

    Size getSize() const { return size_; }

    /// Replaces a block of pixels; `x` and `y` count from the top-left corner.
    void update(int x, int y, Image patch);

private:
    friend class Renderer;

    /// Makes it the current texture. Mipmaps are built the first time that it is drawn much smaller than it is, and for
    /// a small picture when it first reaches the GPU.
    void bind(bool shrunk);
    void setFilter(bool usesMipmaps);
    /// The pixels that have not reached the GPU; they wait for the decoding.
    Image& pending();

    Size size_;
    Image pending_;
    /// Premultiplied, as the pixels are kept.
    struct Ready {
        Image pixels;
        Alpha alpha;
    };
    std::future<std::optional<Ready>> decoding_;
    Decoder otherwise_;
    unsigned name_ = 0;
    /// Known once the pixels are.
    Alpha alpha_;
    bool hasMipmaps_ = false;
    bool usesMipmaps_ = false;
};

/// Textures by the path of their file, or by any other key.
class TextureCache {
public:
    /// Null when the file is missing or is no picture.
    static Texture* load(const std::string& path);
    static Texture* add(const std::string& key, Image image);
    /// A PNG whose chunks are all there decodes on the workers, anything else at once. Null when it is no picture.
    static Texture* decode(const std::string& key, std::vector<uint8_t> bytes, Texture::Decoder otherwise = {});
    static Texture* find(const std::string& key);
    static void remove(const std::string& key);
    /// Sprites keep the textures that they show.
    static void clear();
};

/// A part of a texture, in pixels from its top-left corner.
struct SpriteFrame {
    Retained<Texture> texture;
    Rect rect;
};

/// The named parts of textures.
class SpriteFrameCache {
public:
    static void add(const std::string& name, SpriteFrame frame);
    /// Null when there is none.
    static const SpriteFrame* find(const std::string& name);
};

} // namespace tolvy
