/*
 * Percent-encodes a text byte by byte, copying unreserved characters as they are.
 */
#include "Engine/Core/UrlEscape.h"

namespace stavo {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string EscapeUrlValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(value.size());
  for (const char c : value) {
    if (IsUnreserved(c)) {
      escaped += c;
      continue;
    }
    // Where char is signed, a byte such as 0xC3 would be negative and index outside kHex; as
    // unsigned it gives 'C' and '3', hence "%C3".
    const auto byte = static_cast<unsigned char>(c);
    escaped += '%';
    escaped += kHex[byte >> 4];
    escaped += kHex[byte & 0xF];
  }
  return escaped;
}

}  // namespace stavo
