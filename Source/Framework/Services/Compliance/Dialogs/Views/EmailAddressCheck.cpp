#include "Source/Framework/Services/Compliance/Dialogs/Views/EmailAddressCheck.h"

#include <cstddef>
#include <vector>

#include "Base/Utf16.h"
#include "Base/WhiteSpace.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

bool IsAsciiWordCharacter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_';
}

// Beyond ASCII, the Latin-1 and general punctuation blocks and white space are not word characters.
bool IsWordCharacter(const sys::Utf8CodePoint& point) {
  const char32_t c = point.value;
  if (c < 0x80) return IsAsciiWordCharacter(c);
  if (!point.valid || sys::IsWhiteSpace(c)) return false;
  if (c <= 0xBF || c == 0xD7 || c == 0xF7) return false;
  return c < 0x2000 || c > 0x206F;
}

std::vector<sys::Utf8CodePoint> CodePoints(std::string_view text) {
  std::vector<sys::Utf8CodePoint> points;
  for (std::size_t at = 0; at < text.size();) {
    const sys::Utf8CodePoint point = sys::DecodeUtf8At(text, at);
    points.push_back(point);
    at += point.byteCount;
  }
  return points;
}

bool IsLocalCharacter(const sys::Utf8CodePoint& point) {
  return IsWordCharacter(point) || point.value == U'-' || point.value == U'.';
}

bool IsDomainCharacter(const sys::Utf8CodePoint& point) { return IsWordCharacter(point) || point.value == U'-'; }

}  // namespace

// The final part holds no dot, so the text splits in one way only: local part, at sign, dotted groups
// and the part after the last dot.
bool EmailAddressCheck::IsValidEmail(std::string_view email) {
  const std::vector<sys::Utf8CodePoint> points = CodePoints(email);
  std::size_t at = 0;
  while (at < points.size() && IsLocalCharacter(points[at])) ++at;
  if (at == 0 || at == points.size() || points[at].value != U'@') return false;

  std::size_t groups = 0;
  std::size_t partLength = 0;
  for (std::size_t index = at + 1; index < points.size(); ++index) {
    if (points[index].value == U'.') {
      if (partLength == 0) return false;
      ++groups;
      partLength = 0;
    } else if (IsDomainCharacter(points[index])) {
      ++partLength;
    } else {
      return false;
    }
  }
  return groups >= 1 && partLength >= 2 && partLength <= 4;
}

}  // namespace TovelGames::Framework::Services::Compliance
