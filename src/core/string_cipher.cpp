/*
 * Encrypts text under a pass phrase and returns it as Base64. Each call draws a new salt, from
 * which the key is derived, and a new initialization vector, so equal texts give different
 * results. Both are put unencrypted before the cipher blocks, because Decrypt needs them to derive
 * the same key and start the chain. Failures are thrown as CipherError.
 */
#include "core/string_cipher.h"

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/rijndael.h"
#include "engine/base/strings.h"

namespace Zorvane::StringCipher {
namespace {

using Block = Rijndael256::Block;
constexpr size_t kBlockSize = Rijndael256::kBytes;
constexpr size_t kHeaderSize = 2 * kBlockSize;  // salt and initialization vector

const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }
uint8_t* WritableBytes(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

Block BlockAt(std::string_view bytes, size_t offset) {
    Block block;
    std::copy_n(Bytes(bytes) + offset, kBlockSize, block.begin());
    return block;
}

void Append(std::string& bytes, const Block& block) { bytes.append(block.begin(), block.end()); }

std::string ToBase64(std::string_view bytes) {
    // Room for the rounded-up groups of four and the terminating zero that the encoder writes: 32
    // bytes give 45 here, and the resize then cuts the text to 44.
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // The decoder counts padding as data: "TQ==" reports 3 bytes, and both tests match, leaving 1.
    // A failure reports -1, which becomes an empty result.
    bytes.resize(std::max(0, size - text.ends_with("=") - text.ends_with("==")));
    // The decoder lets misplaced padding through, so the proof is in encoding again.
    if (ToBase64(bytes) != text) throw CipherError("the text is not valid Base64");
    return bytes;
}

Rijndael256 CipherFor(std::string_view passPhrase, const Block& salt) {
    Block key;
    // The iteration count is not stored with the text, so changing it would make existing texts
    // undecryptable.
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(), kBlockSize,
                                DerivationIterations, kBlockSize, key.data())) {
        throw CipherError("no key could be derived");
    }
    return Rijndael256(key);
}

void RemovePadding(std::string& bytes) {
    const size_t padding = bytes.empty() ? 0 : static_cast<uint8_t>(bytes.back());
    const auto isPadding = [&](uint8_t byte) { return byte == padding; };
    // The bytes come in whole blocks, so a count of at most 32 cannot reach before their start.
    // Empty input counts as 0 and is refused.
    if (padding == 0 || padding > kBlockSize || !std::all_of(bytes.end() - padding, bytes.end(), isPadding)) {
        throw CipherError("the padding is wrong");
    }
    bytes.erase(bytes.size() - padding);
}

}  // namespace

Block Generate256BitsOfRandomEntropy() {
    Block entropy;
    if (RAND_bytes(entropy.data(), kBlockSize) != 1) throw CipherError("the secure random source failed");
    return entropy;
}

std::string Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const Block salt = Generate256BitsOfRandomEntropy();
    Block previous = Generate256BitsOfRandomEntropy();
    const Rijndael256 cipher = CipherFor(passPhrase, salt);

    // Five bytes of text get 27 bytes of value 27, so the last byte tells how many to remove.
    const size_t padding = kBlockSize - plainText.size() % kBlockSize;
    std::string padded(plainText);
    padded.resize(plainText.size() + padding, static_cast<char>(padding));

    std::string bytes;
    Append(bytes, salt);
    Append(bytes, previous);
    for (size_t offset = 0; offset < padded.size(); offset += kBlockSize) {
        // Each block is mixed with the encrypted one before it, the first with the initialization
        // vector.
        previous = cipher.Encrypt(Xor(BlockAt(padded, offset), previous));
        Append(bytes, previous);
    }
    return ToBase64(bytes);
}

size_t EncryptedSize(size_t plainBytes) {
    // Padding always adds to the last block, a whole one when the text fills its own; Base64 writes three bytes as
    // four.
    const size_t bytes = kHeaderSize + (plainBytes / kBlockSize + 1) * kBlockSize;
    return (bytes + 2) / 3 * 4;
}

std::string Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const std::string bytes = FromBase64(Trim(cipherText));
    if (bytes.size() < kHeaderSize || bytes.size() % kBlockSize != 0) throw CipherError("the text is cut short");
    const Rijndael256 cipher = CipherFor(passPhrase, BlockAt(bytes, 0));

    std::string plainText;
    for (size_t offset = kHeaderSize; offset < bytes.size(); offset += kBlockSize) {
        // At the first offset, 64, the block before is the initialization vector at 32.
        Append(plainText, Xor(cipher.Decrypt(BlockAt(bytes, offset)), BlockAt(bytes, offset - kBlockSize)));
    }
    RemovePadding(plainText);
    return plainText;
}

}  // namespace Zorvane::StringCipher
