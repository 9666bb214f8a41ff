/*
 * Pins the digests to values computed outside this code and checks the signature comparison.
 * Stored signatures depend on the exact bytes hashed and on the spelling of the result, so a
 * change in either shows up here.
 */
#include <gtest/gtest.h>

#include "Source/Framework/Core/Crypto/CryptoExtensions.h"

namespace TovelGames::Framework::Core::Crypto {
namespace {

// Computed with `printf '<input>' | openssl md5` and `openssl dgst -sha1 -hmac <key> -binary | base64`.
TEST(CryptoExtensions, ToMD5GivesLowerCaseHexOfTheUtf8Bytes) {
  EXPECT_EQ(CryptoExtensions::ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(CryptoExtensions::ToMD5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // The literal is split before "e" because a \x escape takes every hexadecimal digit that follows
  // it.
  EXPECT_EQ(CryptoExtensions::ToMD5("Gr\xC3\xBC\xC3\x9F" "e"), "49c5f675b49037b6044b803ac9d1a6d7");
}

TEST(CryptoExtensions, ToHMACSHA1GivesBase64) {
  // The text comes first and the key second; the 20-byte digest becomes 28 Base64 characters.
  EXPECT_EQ(CryptoExtensions::ToHMACSHA1("The quick brown fox jumps over the lazy dog", "key"),
            "3nybhbi3iqa8ino29wqQcBydtNk=");
  EXPECT_EQ(CryptoExtensions::ToHMACSHA1("", ""), "+9sdGxiqbAgyS31ktx+3Y3BpDh0=");
}

TEST(CryptoExtensions, SignaturesEqualOnlyForTheSameBytes) {
  struct Case {
    const char* expected;
    const char* received;
    bool equal;
  };
  // Covers a difference in the first byte, one in the last, and a proper prefix on either side.
  for (const Case& c : {Case{"q1w2e3==", "q1w2e3==", true}, Case{"", "", true}, Case{"q1w2e3==", "x1w2e3==", false},
                        Case{"q1w2e3==", "q1w2e3=!", false}, Case{"q1w2e3==", "q1w2e3=", false},
                        Case{"q1w2e3", "q1w2e3==", false}, Case{"q1w2e3==", "", false}}) {
    EXPECT_EQ(CryptoExtensions::SignaturesEqual(c.expected, c.received), c.equal) << c.expected << " / " << c.received;
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Crypto
