/*
 * Holds a picture as one packed run of bytes, so `pixels` must stay `size.x * size.y * 4` long.
 */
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

    // In a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The point must lie inside
    // the picture.
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * size.x + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * size.x + x) * 4]; }
    void FlipVertically();
};

}  // namespace Zorvane
