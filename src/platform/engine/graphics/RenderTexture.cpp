/*
 * Gives a frame somewhere to go other than the screen: a colour texture and a depth-stencil buffer
 * of one size, tied together by a framebuffer. A frame is first collected by the renderer, then
 * drawn here, and its pixels are copied out afterwards. Framebuffer 0 is bound again after each of
 * these steps.
 */
#include "platform/engine/graphics/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <algorithm>

namespace tolvy {

RenderTexture::RenderTexture(Size pixels)
    : width_(static_cast<int>(pixels.width)), height_(static_cast<int>(pixels.height))
{
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width_, height_);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    // One buffer holds both depth and stencil, and ES 2 has no combined attachment point, so it is
    // attached twice. The stencil part is what the renderer's masks count in.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTexture::~RenderTexture()
{
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &color_);
}

void RenderTexture::draw(Renderer& frame, Color background)
{
    // The renderer draws into whatever framebuffer is bound, so this must come before `submit`.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    frame.submit({}, background);
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTexture::read() const
{
    Image image = Image::filled(width_, height_, Color::Clear);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // GL counts its rows from the bottom.
    for (int row = 0; row < height_; ++row) {
        // With a height of 4, image row 0 comes from GL row 3 and row 3 from GL row 0.
        glReadPixels(0, height_ - 1 - row, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &image.rgba[static_cast<size_t>(row) * width_ * 4]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

} // namespace tolvy
