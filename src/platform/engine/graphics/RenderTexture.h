#pragma once

#include "platform/engine/graphics/Renderer.h"

namespace tolvy {

/// A target off the screen, for drawing a frame and reading it back.
class RenderTexture {
public:
    explicit RenderTexture(Size pixels);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    /// Returns once the frame is completely drawn.
    void draw(Renderer& frame, Color background = Color::Black);
    Image read() const;

private:
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned stencil_ = 0;
};

} // namespace tolvy
