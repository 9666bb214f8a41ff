#include "Source/Framework/Core/Extensions/StringExtensions.h"

#include <algorithm>

#include "Base/Base64.h"

namespace TovelGames::Framework::Core {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

template <class Accepts>
bool AllOf(std::string_view text, Accepts accepts) {
  return !text.empty() && std::all_of(text.begin(), text.end(), accepts);
}

}  // namespace

bool StringExtensions::IsAlpha(std::string_view text) { return AllOf(text, IsAsciiLetter); }

bool StringExtensions::IsAlphaNumeric(std::string_view text) {
  return AllOf(text, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

bool StringExtensions::IsAlphaNumericWithUnderscore(std::string_view text) {
  return AllOf(text, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
}

std::string StringExtensions::ToBase64(std::string_view text) { return sys::ToBase64(text); }

std::string StringExtensions::Base64ToUrl(std::string_view base64) {
  std::string url;
  url.reserve(base64.size());
  for (char c : base64) {
    if (c == '=') continue;
    url += c == '+' ? '-' : c == '/' ? '_' : c;
  }
  return url;
}

}  // namespace TovelGames::Framework::Core
