/*
 * Decodes PNG bytes into four-channel pixels, encodes pixels back to a PNG file, and flips a
 * picture in place. Encoding gathers the whole file in memory before anything is written to disk.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/system/files.h"

namespace Zorvane {

Bitmap Bitmap::Blank(glm::ivec2 size) { return {size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)}; }

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &bitmap.size.x, &bitmap.size.y, nullptr, 4),
        stbi_image_free);
    // stb gives null for data that it cannot read; the reason must be fetched before another stb
    // call replaces it.
    if (!decoded) throw std::runtime_error(std::string("cannot read a picture: ") + stbi_failure_reason());
    bitmap.pixels.assign(decoded.get(), decoded.get() + static_cast<size_t>(bitmap.size.x) * bitmap.size.y * 4);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    std::string bytes;
    const auto append = [](void* into, void* data, int count) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), count);
    };
    // The stride is width times 4, as rows have no padding. A failed encoding stops before the
    // write, so the path is left alone.
    return stbi_write_png_to_func(append, &bytes, size.x, size.y, 4, pixels.data(), size.x * 4) != 0 &&
           !WriteFileAtomically(path, bytes);
}

void Bitmap::FlipVertically() {
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(At(0, y), At(0, y) + size.x * 4, At(0, size.y - 1 - y));
}

}  // namespace Zorvane
