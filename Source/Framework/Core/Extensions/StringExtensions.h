#pragma once
// Character-class checks and Base64 forms of texts.

#include <string>
#include <string_view>

namespace TovelGames::Framework::Core {

struct StringExtensions {
  // One or more ASCII letters and nothing else.
  static bool IsAlpha(std::string_view text);
  // One or more ASCII letters or digits.
  static bool IsAlphaNumeric(std::string_view text);
  // One or more ASCII letters, digits or "_".
  static bool IsAlphaNumericWithUnderscore(std::string_view text);
  // Standard Base64, with "=" padding, of the text's UTF-8 bytes.
  static std::string ToBase64(std::string_view text);
  // "+" to "-", "/" to "_", padding dropped.
  static std::string Base64ToUrl(std::string_view base64);
};

}  // namespace TovelGames::Framework::Core
