/*
 * Wraps a framebuffer with a colour and a depth renderbuffer, which the object owns and deletes.
 * Use directs drawing into it; afterwards the result either goes to the screen by a blit or comes
 * back as a bitmap of half the size.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

namespace Zorvane {
namespace {

// Samples can only be resolved into a picture of their own format.
GLenum ScreenFormat() {
    GLint alphaBits = 0;
    // The alpha bits asked for are those of the bound framebuffer, so the screen has to be bound
    // first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size) {
    // Without samples the format always has alpha, which ReadHalved needs as coverage.
    const GLenum colorFormat = samples > 0 ? ScreenFormat() : GL_RGBA8;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, colorAndDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples give ordinary storage, so one call serves both kinds.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(colorAndDepth[0], colorFormat, GL_COLOR_ATTACHMENT0);
    attach(colorAndDepth[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, colorAndDepth);
}

void RenderTarget::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of the framebuffer and would otherwise keep its former size.
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyToScreen() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap RenderTarget::ReadHalved() const {
    Bitmap premultiplied = Bitmap::Blank(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.pixels.data());

    Bitmap picture = Bitmap::Blank(size / 2);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            glm::ivec4 sum(0);
            for (int corner = 0; corner < 4; ++corner) {
                const uint8_t* pixel = premultiplied.At(2 * x + corner % 2, 2 * y + corner / 2);
                sum += glm::ivec4(pixel[0], pixel[1], pixel[2], pixel[3]);
            }
            // Added light has no coverage of its own, and would be lost without some.
            const int coverage = std::max({sum.r, sum.g, sum.b, sum.a, 1});
            uint8_t* pixel = picture.At(x, y);
            // Undoes the premultiplication. Sums of 400 red and 510 alpha give red 200 and alpha
            // 127; with no alpha, red becomes 255 and alpha 100. The 1 prevents division by zero.
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = sum[channel] * 255 / coverage;
            pixel[3] = coverage / 4;
        }
    }
    // GL delivers the bottom row first.
    picture.FlipVertically();
    return picture;
}

}  // namespace Zorvane
