/*
 * Checks the cipher against three fixed ciphertexts and then against its own output. The fixed
 * ones tie the format down, which a round trip can't do, since a change made to both directions at
 * once would still pass it. The second of them also serves as the good text that the rejection
 * test damages.
 */
#include "core/string_cipher.h"

#include <gmock/gmock.h>

namespace Zorvane {
namespace {

using StringCipher::Decrypt;
using StringCipher::Encrypt;

struct Vector {
    const char* passPhrase;
    const char* plainText;
    std::string cipherText;
};

// Made with an independent library.
const Vector kVectors[] = {
    {"eighteen-char-pass", "",
     "mRcPuxg0d6NalMm/OQt3AgnTKlldSph9QfSz5ZJHGr4FGUu1XcqzkQAWF1qhR+Hz6Y7oHt9/rkC/55PZ/O1Sst/cTXhhkBL7"
     "+QjtnGvSC8vxjRrUCiibfRq7C2Z4nfRi"},
    {"eighteen-char-pass", "exactly thirty-two bytes of text",
     "+Lzxujiu0/sk482YW7fdAyjiJTPtNWQgJnoFz9Yrr3P7timPQa8VN2SPZreELtRz3Y5oA9N6QfxZHwKguAuHjeZ85yYgbSe1"
     "MaH+/VbMPdfaLRsNkarfJPn/xJifBzgc9HdilMnQcOrlS/pPTfgk05aI2ru7V0rHABmDOchT4zw="},
    {"another phrase 123", R"({"PlayerName":"Игрок 勇者","EquipmentSave":null,"BalanceSave":null,"Version":0})",
     "C97rutj5skAZJjXEL0Dy0C7lJMWj/ozaU/tIl7CMZv6S1u/tOxD2JKynqWNM9jdadSiClwStK4jfkH6URKvEH2RBwUAXcK7g"
     "VvYiRco4FFMd3xybv8E57OBTLTc6hLOfaFf4wTHk2dLHn9Q33br2nPQl8r39ZbqFbvZcX+5PvhI6LzW38olNGgOa1YJ4Q9br"
     "eO6akhT8iLFkpyOpx+hFoQ=="},
};

TEST(StringCipher, ReadsWhatAnotherLibraryWrote) {
    for (const Vector& vector : kVectors) EXPECT_EQ(Decrypt(vector.cipherText, vector.passPhrase), vector.plainText);
}

TEST(StringCipher, RoundTripsEveryLengthAroundTheBlockAndNeverRepeatsItself) {
    for (size_t length = 0; length <= 66; ++length) {
        // The fill runs from 0xff at length 0 down to 0xbd at length 66, so a non-empty text is
        // not valid UTF-8 and must still come back unchanged.
        const std::string text(length, static_cast<char>(0xff - length));
        const std::string enciphered = Encrypt(text, "phrase");
        EXPECT_EQ(Decrypt(enciphered, "phrase"), text);
        // The text is padded to whole blocks of 32, with a full extra block at an exact multiple,
        // and 64 bytes are added. Length 0 gives 96 bytes, or 128 characters of base64; length 32
        // gives 128 bytes, or 172.
        EXPECT_EQ(enciphered.size(), (64 + (length / 32 + 1) * 32 + 2) / 3 * 4);
        EXPECT_EQ(StringCipher::EncryptedSize(length), enciphered.size());
        EXPECT_NE(enciphered, Encrypt(text, "phrase"));
    }
}

TEST(StringCipher, RejectsDamagedTextAndAWrongPassPhrase) {
    const auto& [passPhrase, plainText, good] = kVectors[1];
    // The cut at 128 characters leaves 96 bytes, a size that an intact text can have, so length
    // alone can't reject it.
    const std::string damaged[] = {
        "",
        "=",
        "====",
        "not base64!",
        good.substr(0, 40),
        good.substr(0, 100),
        good.substr(0, 128),
        good + "AAAA",
        "AA==" + good.substr(4),
    };
    for (const std::string& text : damaged) EXPECT_THROW(Decrypt(text, passPhrase), CipherError) << text;
    EXPECT_THROW(Decrypt(good, "another"), CipherError);
}

}  // namespace
}  // namespace Zorvane
