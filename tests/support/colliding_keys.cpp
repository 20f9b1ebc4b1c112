#include "support/colliding_keys.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>

namespace Zorvane {
namespace {

// The multiplier of the string hash of the 64-bit standard library, and its inverse modulo 2^64.
constexpr uint64_t kMultiplier = 0xc6a4a7935bd1e995;

constexpr uint64_t Inverse(uint64_t odd) {
    uint64_t inverse = odd;  // right in its lowest three bits; each step doubles the bits that are right
    for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
    return inverse;
}
static_assert(Inverse(kMultiplier) * kMultiplier == 1);

// The block that enters the hash's state as the given one does, but for its top bit: multiplied, the two differ in
// bits 63 and 16, which the hash's shift of 47 then folds into bit 63 alone.
uint64_t Twin(uint64_t block) { return (block * kMultiplier ^ 0x8000'0000'0001'0000) * Inverse(kMultiplier); }

// Bytes below 0x80 and above 0, each a character of its own. The top byte of a twin lies 0x71 or more from its
// block's, more than the printable letters span, so that some are control characters, which JSON text writes escaped.
bool IsAscii(uint64_t block) {
    for (int byte = 0; byte < 8; ++byte) {
        const auto letter = static_cast<uint8_t>(block >> (8 * byte));
        if (letter == 0 || letter >= 0x80) return false;
    }
    return true;
}

std::string Letters(uint64_t block) {
    static_assert(std::endian::native == std::endian::little);
    std::string letters(8, ' ');
    std::memcpy(letters.data(), &block, 8);
    return letters;
}

}  // namespace

std::vector<std::string> CollidingKeys(size_t count) {
    size_t blocks = 1;
    while ((size_t{1} << (blocks - 1)) < count) ++blocks;
    std::mt19937_64 random(7);
    std::uniform_int_distribution<uint64_t> letter(1, 0x7f);
    std::vector<std::pair<std::string, std::string>> twins;
    while (twins.size() < blocks) {
        uint64_t block = 0;
        for (int byte = 0; byte < 8; ++byte) block |= letter(random) << (8 * byte);
        if (const uint64_t twin = Twin(block); IsAscii(twin)) twins.emplace_back(Letters(block), Letters(twin));
    }
    // The last block of each key makes the number of swaps even.
    std::vector<std::string> keys;
    for (size_t swaps = 0; keys.size() < count; ++swaps) {
        std::string key;
        for (size_t at = 0; at < blocks; ++at) {
            const bool swapped = at + 1 < blocks ? (swaps >> at & 1) != 0 : std::popcount(swaps) % 2 != 0;
            key += swapped ? twins[at].second : twins[at].first;
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace Zorvane
