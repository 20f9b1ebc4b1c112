#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace Zorvane {

Bitmap Bitmap::Blank(glm::ivec2 size) { return {size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)}; }

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &bitmap.size.x, &bitmap.size.y, nullptr, 4),
        stbi_image_free);
    if (!decoded) throw std::runtime_error(std::string("cannot read a picture: ") + stbi_failure_reason());
    bitmap.pixels.assign(decoded.get(), decoded.get() + static_cast<size_t>(bitmap.size.x) * bitmap.size.y * 4);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    return stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4) != 0;
}

void Bitmap::FlipVertically() {
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(At(0, y), At(0, y) + size.x * 4, At(0, size.y - 1 - y));
}

}  // namespace Zorvane
