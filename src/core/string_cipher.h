#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zorvane {

struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Text to enciphered Base64 and back: salt, initialization vector, then Rijndael-256 in CBC mode with PKCS7 padding,
// under a key from PBKDF2-HMAC-SHA1. It keeps a save file from casual editing; it does not authenticate it. Safe to
// call from any thread.
namespace StringCipher {

inline constexpr int Keysize = 256;
inline constexpr int DerivationIterations = 1000;

// Differs on every call, but for its length, which the length of the text decides.
std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
// The length of what `Encrypt` makes of a text of this many bytes.
size_t EncryptedSize(size_t plainBytes);
// Throws CipherError for damaged text, and nearly always for a wrong pass phrase.
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

std::array<uint8_t, Keysize / 8> Generate256BitsOfRandomEntropy();

}  // namespace StringCipher
}  // namespace Zorvane
