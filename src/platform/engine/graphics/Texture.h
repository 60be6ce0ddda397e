#pragma once

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/graphics/Image.h"

namespace tolvy {

/// A picture that can be drawn. It reaches the GPU only when it is first drawn.
class Texture : public Ref {
public:
    static Texture* create(Image image);
    /// One white pixel, for blocks of plain colour.
    static Texture* white();

    explicit Texture(Image image);
    ~Texture() override;

    Size getSize() const { return size_; }

    /// Replaces a block of pixels; `x` and `y` count from the top-left corner.
    void update(int x, int y, Image patch);

private:
    friend class Renderer;

    /// Makes it the current texture. Mipmaps are built the first time that it is drawn much smaller than it is, and for
    /// a small picture when it first reaches the GPU.
    void bind(bool shrunk);

    Size size_;
    Image pending_;
    unsigned name_ = 0;
    bool opaque_ = false;
    bool hasMipmaps_ = false;
    bool usesMipmaps_ = false;
};

/// Textures by the path of their file, or by any other key.
class TextureCache {
public:
    /// Null when the file is missing or is no picture.
    static Texture* load(const std::string& path);
    static Texture* add(const std::string& key, Image image);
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
