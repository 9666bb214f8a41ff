#pragma once
// Digests of text as the system's signatures and ids use them.

#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::Crypto {

struct CryptoExtensions {
  // The MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits.
  static std::string ToMD5(std::string_view input);
  // The standard Base64 text of HMAC-SHA1 over the UTF-8 bytes, keyed with the secret's UTF-8 bytes.
  static std::string ToHMACSHA1(std::string_view input, std::string_view secretKey);
  // Whether two signatures are the same, in a time that depends on their lengths only, so that an
  // answer's sender cannot find the expected signature byte by byte from how fast it is refused.
  static bool SignaturesEqual(std::string_view expected, std::string_view received);
};

}  // namespace TovelGames::Framework::Core::Crypto
