#pragma once

#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/scene/Node.h"

namespace tolvy {

/// Shows a rectangle of a texture at its bottom-left corner, one unit for each pixel. The content size alone does not
/// stretch it; where the rectangle reaches beyond the picture, the edge pixels repeat.
class Sprite : public Node {
public:
    /// With no texture it is an empty node.
    static Sprite* create(Texture* texture = nullptr);
    static Sprite* create(const SpriteFrame& frame);
    /// Null when the file is missing or is no picture.
    static Sprite* fromFile(const std::string& path);

    Sprite();

    Texture* getTexture() const { return texture_; }
    /// Shows the whole picture, and takes its size.
    void setTexture(Texture* texture);
    void setFrame(const SpriteFrame& frame);
    /// In pixels from the picture's top-left corner.
    Rect getTextureRect() const { return rect_; }
    /// The content size follows.
    void setTextureRect(const Rect& rect);

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isGray() const { return gray_; }
    void setGray(bool gray) { gray_ = gray; }
    void setBlend(Blend blend) { blend_ = blend; }

    Paint paint(Color tint) const { return {texture_, tint, gray_, blend_}; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    Retained<Texture> texture_;
    Rect rect_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool gray_ = false;
};

} // namespace tolvy
