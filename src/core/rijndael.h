#pragma once

#include <array>
#include <cstdint>

namespace Zorvane {

// The Rijndael block cipher with a key and a block of 256 bits each. AES is its 128-bit block only, which is why the
// crypto library cannot do this part.
class Rijndael256 {
public:
    static constexpr int kBytes = 32;
    using Block = std::array<uint8_t, kBytes>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block state) const;
    Block Decrypt(Block state) const;

private:
    static constexpr int kRounds = 14;

    std::array<Block, kRounds + 1> roundKeys;
};

Rijndael256::Block Xor(Rijndael256::Block a, const Rijndael256::Block& b);

}  // namespace Zorvane
