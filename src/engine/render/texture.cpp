#include "engine/render/texture.h"

#include <GLES3/gl3.h>

namespace Zorvane {
namespace {

// Deeper levels would blend an atlas's neighbours into each other.
constexpr int kLastAtlasLevel = 2;

// In place: an atlas page is sixteen megabytes, and a copy of it would be as much again at the worst moment.
void Premultiply(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        for (size_t channel = i; channel < i + 3; ++channel)
            pixels[channel] = (pixels[channel] * pixels[i + 3] + 127) / 255;
    }
}

// Each pixel the mean of four, for the next smaller level of a picture that is already premultiplied.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half = Bitmap::Blank(bitmap.size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = bitmap.At(2 * x, 2 * y)[channel] + bitmap.At(2 * x + 1, 2 * y)[channel] +
                                bitmap.At(2 * x, 2 * y + 1)[channel] + bitmap.At(2 * x + 1, 2 * y + 1)[channel];
                half.At(x, y)[channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling) : size(bitmap.size), sampling(sampling) {
    glGenTextures(1, &id);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, sampling == Sampling::Mipmapped ? kLastAtlasLevel + 1 : 1, GL_RGBA8, size.x, size.y);
    const GLint wrap = sampling == Sampling::Repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastAtlasLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling == Sampling::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    Paste(std::move(bitmap), {0, 0});
}

Texture::~Texture() { glDeleteTextures(1, &id); }

// The smaller levels are made here, for the pasted part alone: the software driver would make them anew for the whole
// page, with copies of it, at every paste.
void Texture::Paste(Bitmap bitmap, glm::ivec2 topLeft) {
    Bind();
    Premultiply(bitmap.pixels);
    for (int level = 0;; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, topLeft.x >> level, topLeft.y >> level, bitmap.size.x, bitmap.size.y,
                        GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        if (sampling != Sampling::Mipmapped || level == kLastAtlasLevel) break;
        bitmap = Halved(bitmap);
    }
}

void Texture::CopyFromTarget() {
    Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace Zorvane
