/*
 * Checks the line cipher against fixed vectors, then its behaviour on blank text, key sizes, bad
 * keys and damaged input. The padding contains random bytes, so encrypted output cannot be
 * compared whole: the tests compare the blocks that hold no filler, look inside the last block
 * with RawDecrypt, or decrypt again. The final test shows that Crypter and RijndaelConverter read
 * each other's lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <set>

#include "Base/Base64.h"
#include "Base/Exception.h"
#include "Source/Framework/Core/Crypto/CryptographicException.h"
#include "Source/Framework/Core/Crypto/Game/Crypter.h"
#include "Source/Framework/Core/Crypto/RijndaelConverter.h"
#include "Source/Framework/Core/Crypto/tests/CipherVectors.h"

namespace TovelGames::Framework::Core::Crypto {
namespace {

using Testing::kIv;
using Testing::kKey;
using Testing::kVectors;

// AES-128-CBC without any padding: what the cipher text holds, filler and pad length included.
std::vector<std::uint8_t> RawDecrypt(const std::vector<std::uint8_t>& cipher) {
  // EVP_aes_128_cbc reads exactly 16 key bytes, so this helper works with kKey and not with the
  // longer keys.
  const std::vector<std::uint8_t> key = RijndaelConverter::FromHexString(kKey);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key.data(), kIv.data());
  // With padding on, OpenSSL would hold back the last block and expect its own padding scheme.
  // With it off, DecryptUpdate returns every whole block and no final call is needed.
  EVP_CIPHER_CTX_set_padding(context, 0);
  std::vector<std::uint8_t> plain(cipher.size());
  int written = 0;
  EVP_DecryptUpdate(context, plain.data(), &written, cipher.data(), static_cast<int>(cipher.size()));
  EVP_CIPHER_CTX_free(context);
  return plain;
}

TEST(RijndaelConverter, DecryptsTheFixedVectors) {
  RijndaelConverter converter(kKey, kIv);
  for (const auto& vector : kVectors) EXPECT_EQ(converter.Decrypt(vector.line), vector.plain) << vector.line;
}

TEST(RijndaelConverter, EncryptsToTheVectorsUpToTheRandomFiller) {
  RijndaelConverter converter(kKey, kIv);
  for (const auto& vector : kVectors) {
    const std::vector<std::uint8_t> ours = sys::FromBase64(converter.Encrypt(vector.plain));
    const std::vector<std::uint8_t> expected = sys::FromBase64(vector.line);
    // Padding is added even to a full block: 16 bytes of text become 32 bytes of cipher text.
    ASSERT_EQ(ours.size(), expected.size()) << vector.plain;
    // Blocks before the last hold no filler, so they match the vector exactly.
    EXPECT_TRUE(std::equal(ours.begin(), ours.end() - 16, expected.begin())) << vector.plain;
    const std::vector<std::uint8_t> padded = RawDecrypt(ours);
    EXPECT_EQ(std::string(padded.begin(), padded.begin() + static_cast<std::ptrdiff_t>(vector.plain.size())),
              vector.plain);
    // The last byte counts all the padding, itself included: 16 - 1 = 15 for "a", 32 - 20 = 12 for
    // the 20-byte text.
    EXPECT_EQ(padded.back(), padded.size() - vector.plain.size()) << vector.plain;
  }
}

TEST(RijndaelConverter, TheFillerIsRandomSoEqualRecordsGiveDifferentLines) {
  RijndaelConverter converter(kKey, kIv);
  std::set<std::string> lines;
  // Key, IV and text are the same each time, so only the filler can make the lines differ. "same
  // record" has 11 bytes, leaving 4 filler bytes and the length byte, so a chance repeat among 20
  // lines is very unlikely.
  for (int i = 0; i < 20; ++i) lines.insert(converter.Encrypt("same record"));
  EXPECT_EQ(lines.size(), 20u);
  for (const auto& line : lines) EXPECT_EQ(converter.Decrypt(line), "same record");
}

TEST(RijndaelConverter, BlankTextIsTheEmptyLineBothWays) {
  RijndaelConverter converter(kKey, kIv);
  for (const std::string_view blank : {"", " ", "  \t\r\n", "\xC2\xA0\xE3\x80\x80"}) {  // NBSP, ideographic space
    EXPECT_EQ(converter.Encrypt(blank), "");
    EXPECT_EQ(converter.Decrypt(blank), "");
  }
  // Not trimmed: surrounding blanks belong to the record.
  EXPECT_EQ(converter.Decrypt(converter.Encrypt("  padded  ")), "  padded  ");
}

TEST(RijndaelConverter, EveryKeySizeAndSpellingWorks) {
  for (const std::string_view key : {Testing::kKeyUpperCase, Testing::kKey192, Testing::kKey256}) {
    RijndaelConverter converter(key, kIv);
    EXPECT_EQ(converter.Decrypt(converter.Encrypt("record")), "record") << key;
  }
  // The vector was made with the lower-case spelling, so this shows that both spellings give the
  // same key bytes.
  EXPECT_EQ(RijndaelConverter(Testing::kKeyUpperCase, kIv).Decrypt(kVectors[0].line), "a");
}

TEST(RijndaelConverter, BadKeysAndIvsAreRefusedAtConstruction) {
  const std::array<std::uint8_t, 15> shortIv{};
  // In order: a digit that is not hexadecimal, an odd count of 31 digits, 30 digits that decode to
  // 15 bytes, no key at all, and an IV one byte short. The first two fail as text, the others as
  // cipher parameters.
  EXPECT_THROW(RijndaelConverter("2b7e151628aed2a6abf7158809cf4f3g", kIv), sys::FormatException);
  EXPECT_THROW(RijndaelConverter("2b7e151628aed2a6abf7158809cf4f3", kIv), sys::FormatException);
  EXPECT_THROW(RijndaelConverter("2b7e151628aed2a6abf7158809cf4f", kIv), CryptographicException);
  EXPECT_THROW(RijndaelConverter("", kIv), CryptographicException);
  EXPECT_THROW(RijndaelConverter(kKey, shortIv), CryptographicException);
}

TEST(RijndaelConverter, DamagedLinesAreErrorsNeverOtherText) {
  RijndaelConverter converter(kKey, kIv);
  const std::string good = converter.Encrypt("a record that fills more than two blocks of the cipher");
  std::vector<std::uint8_t> bytes = sys::FromBase64(good);
  // Flipping a bit of the block before the last flips the same bit of the pad length byte.
  bytes[bytes.size() - 17] ^= 0x20;
  const std::string badPadding = sys::ToBase64(bytes);
  struct Case {
    std::string line;
    bool formatError;  // else a cryptographic one
  };
  const Case cases[] = {
      {"not base64!", true},
      {good.substr(0, good.size() - 1), true},
      {sys::ToBase64(std::string_view("short")), false},  // not a whole block
      {good.substr(0, 20), false},                         // cut after a block and a bit
      {badPadding, false},
      {std::string(Testing::kPadLengthZero), false},
      {std::string(Testing::kPadLengthSeventeen), false},
  };
  for (const Case& c : cases) {
    // Text that is not Base64 gives a FormatException; Base64 whose bytes do not decrypt properly
    // gives a CryptographicException. Callers can rely on the difference.
    if (c.formatError) {
      EXPECT_THROW(converter.Decrypt(c.line), sys::FormatException) << c.line;
    } else {
      EXPECT_THROW(converter.Decrypt(c.line), CryptographicException) << c.line;
    }
  }
}

TEST(RijndaelConverter, AWrongKeyIsAnError) {
  RijndaelConverter writer(kKey, kIv);
  // The first 32 digits of the longer key form a valid 16-byte key, so construction succeeds and
  // only Decrypt can notice the mismatch.
  RijndaelConverter reader(Testing::kKey192.substr(0, 32), kIv);
  // A length check alone would not pass this test: a random last byte lies between 1 and 16 about
  // once in 16 times, or for some 12 of the 200 lines. Those must be refused for another reason.
  for (int i = 0; i < 200; ++i) {
    const std::string line = writer.Encrypt("record " + std::to_string(i) + " of the wrong-key test, long enough");
    EXPECT_THROW(reader.Decrypt(line), CryptographicException) << i;
  }
}

TEST(RijndaelConverter, TextThatIsNotUtf8CannotBeEncrypted) {
  RijndaelConverter converter(kKey, kIv);
  // 0xC3 opens a two-byte UTF-8 sequence and nothing follows it.
  EXPECT_THROW(converter.Encrypt("caf\xC3"), sys::ArgumentException);
}

TEST(RijndaelConverter, FromHexStringReadsDigitPairs) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(RijndaelConverter::FromHexString(""), Bytes{});
  EXPECT_EQ(RijndaelConverter::FromHexString("   "), Bytes{});
  EXPECT_EQ(RijndaelConverter::FromHexString("00aFfF10"), (Bytes{0x00, 0xAF, 0xFF, 0x10}));
  EXPECT_THROW(RijndaelConverter::FromHexString("abc"), sys::FormatException);
  // A sign is refused, although number parsers such as strtol would accept "+f" as 15.
  EXPECT_THROW(RijndaelConverter::FromHexString("+f"), sys::FormatException);
}

TEST(Crypter, IsTheSameCipherUnderTheGamesNames) {
  using Assets::Scripts::Framework::Util::File::Crypter;
  Crypter crypter(kKey, kIv);
  RijndaelConverter converter(kKey, kIv);
  for (const auto& vector : kVectors) EXPECT_EQ(crypter.decrypt(vector.line), vector.plain);
  EXPECT_EQ(converter.Decrypt(crypter.encrypt("shared")), "shared");
  EXPECT_EQ(crypter.decrypt(converter.Encrypt("shared")), "shared");
  EXPECT_EQ(crypter.encrypt("  "), "");
  EXPECT_EQ(Crypter::fromHexString("0a0B"), (std::vector<std::uint8_t>{0x0A, 0x0B}));
  // Four characters is a valid Base64 length, so it is the alphabet check that fails here.
  EXPECT_THROW(crypter.decrypt("!!!!"), sys::FormatException);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Crypto
