/*
 * Encrypts and decrypts single 32-byte blocks in 14 rounds. The lookup tables are computed at
 * compile time from arithmetic in the field, and the constructor expands the key into 15 round
 * keys, each derived from the one before. Decrypt walks the same keys backwards and undoes each
 * step of Encrypt in the opposite order.
 */
#include "core/rijndael.h"

#include <algorithm>
#include <bit>

// The state is eight columns of four bytes, column after column.

namespace Zorvane {
namespace {

using Block = Rijndael256::Block;
using Column = std::array<uint8_t, 4>;
using ByteTable = std::array<uint8_t, 256>;

constexpr int kRows = 4;
constexpr int kColumns = 8;
// These offsets belong to the eight-column block; the four-column block of AES shifts by 0, 1, 2
// and 3.
constexpr std::array kRowShifts{0, 1, 3, 4};
constexpr Column kMix{2, 3, 1, 1};
constexpr Column kUnmix{14, 11, 13, 9};

// In GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Doubles a. If the top bit was set, the overflow is dropped by the byte and 0x1b is
        // folded in: 0x80 becomes 0x1b.
        a = (a << 1) ^ (a >> 7) * 0x1b;
    }
    return product;
}

// Each byte's inverse in the field, put through an affine map.
constexpr ByteTable kSubstitute = [] {
    constexpr uint8_t kGenerator = 3, kInverseOfGenerator = 0xf6, kAffineConstant = 0x63;
    // Sets entry 0 only. Zero has no inverse and the loop never reaches it.
    ByteTable table{kAffineConstant};
    uint8_t value = 1, inverse = 1;
    // Powers of 3 run through all 255 nonzero bytes before returning to 1, and value times inverse
    // stays 1 throughout.
    do {
        table[value] = kAffineConstant;
        for (int turn = 0; turn <= 4; ++turn) table[value] ^= std::rotl(inverse, turn);
        value = Multiply(value, kGenerator);
        inverse = Multiply(inverse, kInverseOfGenerator);
    } while (value != 1);
    return table;
}();

constexpr ByteTable kUnsubstitute = [] {
    ByteTable table{};
    for (int value = 0; value < 256; ++value) table[kSubstitute[value]] = value;
    return table;
}();

// Substitutes every byte and turns each row to the left (direction 1) or back (-1).
Block SubstituteAndShift(const Block& state, const ByteTable& table, int direction) {
    Block result;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // Adding kColumns keeps the sum from going negative: column 0, row 2, turned back,
            // reads from (0 + 8 - 3) % 8 = 5.
            const int source = (column + kColumns + direction * kRowShifts[row]) % kColumns;
            result[column * kRows + row] = table[state[source * kRows + row]];
        }
    }
    return result;
}

Block MixColumns(const Block& state, const Column& factors) {
    Block result{};
    for (int top = 0; top < Rijndael256::kBytes; top += kRows) {
        for (int row = 0; row < kRows; ++row) {
            for (int i = 0; i < kRows; ++i) result[top + row] ^= Multiply(state[top + (row + i) % kRows], factors[i]);
        }
    }
    return result;
}

Block NextRoundKey(Block key, uint8_t roundConstant) {
    Column carried;
    // Starts from the last column of the previous key, turned by one byte: b0 b1 b2 b3 becomes b1
    // b2 b3 b0.
    std::rotate_copy(key.end() - kRows, key.end() - kRows + 1, key.end(), carried.begin());
    for (int column = 0; column < kColumns; ++column) {
        // Columns 0 and 4 are substituted; only column 0 also gets the turn and the round
        // constant.
        if (column % 4 == 0) {
            for (uint8_t& byte : carried) byte = kSubstitute[byte];
        }
        if (column == 0) carried[0] ^= roundConstant;
        // Carries each new column into the next one, so the columns must be made in order.
        for (int row = 0; row < kRows; ++row) carried[row] = key[column * kRows + row] ^= carried[row];
    }
    return key;
}

}  // namespace

Block Xor(Block a, const Block& b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
    return a;
}

Rijndael256::Rijndael256(const Block& key) : roundKeys{key} {
    uint8_t roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        roundKeys[round] = NextRoundKey(roundKeys[round - 1], roundConstant);
        roundConstant = Multiply(roundConstant, 2);
    }
}

Block Rijndael256::Encrypt(Block state) const {
    state = Xor(state, roundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        state = SubstituteAndShift(state, kSubstitute, 1);
        // The last round does not mix, and Decrypt skips the same round.
        if (round < kRounds) state = MixColumns(state, kMix);
        state = Xor(state, roundKeys[round]);
    }
    return state;
}

Block Rijndael256::Decrypt(Block state) const {
    for (int round = kRounds; round >= 1; --round) {
        state = Xor(state, roundKeys[round]);
        if (round < kRounds) state = MixColumns(state, kUnmix);
        // Substitution works byte by byte, so it can share a pass with the shift in either
        // direction.
        state = SubstituteAndShift(state, kUnsubstitute, -1);
    }
    return Xor(state, roundKeys[0]);
}

}  // namespace Zorvane
