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

}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling) : size(bitmap.size), sampling(sampling) {
    glGenTextures(1, &id);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint wrap = sampling == Sampling::Repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastAtlasLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling == Sampling::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    Paste(std::move(bitmap), {0, 0});
}

Texture::~Texture() { glDeleteTextures(1, &id); }

void Texture::Paste(Bitmap bitmap, glm::ivec2 topLeft) {
    Bind();
    Premultiply(bitmap.pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    if (sampling == Sampling::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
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
