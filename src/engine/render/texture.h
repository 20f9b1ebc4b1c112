#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Zorvane {

// RGBA with straight alpha, the top row first.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<uint8_t> pixels;

    static Bitmap Blank(glm::ivec2 size);
    // Throws std::runtime_error.
    static Bitmap DecodePng(std::string_view bytes);
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * size.x + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * size.x + x) * 4]; }
    void Paste(const Bitmap& source, glm::ivec2 topLeft);
};

// A picture on the graphics card, held with premultiplied alpha; (0, 0) is its top left corner. It can exist only
// while something is drawing.
class Texture {
public:
    enum class Sampling { Smooth, Mipmapped, Repeating };

    explicit Texture(const Bitmap& bitmap, Sampling sampling = Sampling::Smooth);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    glm::ivec2 Size() const { return size; }
    void Paste(const Bitmap& bitmap, glm::ivec2 topLeft);
    void Bind(int unit = 0) const;

private:
    unsigned id = 0;
    glm::ivec2 size;
    Sampling sampling;
};

}  // namespace Zorvane
