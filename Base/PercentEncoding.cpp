/*
 * Builds the percent-encoded form of one URL value. Each public encoder passes Encoded its own
 * test for the characters it keeps besides the unreserved ones, and Encoded does the byte loop.
 * The dot and empty check stands apart, since the encoders return those segments unchanged.
 */
#include "Base/PercentEncoding.h"

namespace sys {

namespace {

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

template <class KeepsAsItIs>
std::string Encoded(std::string_view text, KeepsAsItIs keeps) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    if (IsUnreserved(c) || keeps(c)) {
      encoded += c;
    } else {
      // Where char is signed, 0xE9 is negative and would index outside kDigits; as an unsigned
      // byte its halves 14 and 9 give %E9.
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kDigits[byte >> 4U];
      encoded += kDigits[byte & 0x0FU];
    }
  }
  return encoded;
}

}  // namespace

std::string PercentEncodePathSegment(std::string_view segment) {
  return Encoded(segment, [](char c) { return std::string_view("!$&'()*+,;=:@").find(c) != std::string_view::npos; });
}

bool IsDotOrEmptySegment(std::string_view segment) { return segment.empty() || segment == "." || segment == ".."; }

std::string PercentEncodeQueryValue(std::string_view value) {
  // The list leaves out "&", "=" and "+", so "a&b" becomes "a%26b" and stays one value.
  return Encoded(value, [](char c) { return std::string_view("!$'()*,;:@/?").find(c) != std::string_view::npos; });
}

std::string PercentEncodeUnreserved(std::string_view value) {
  return Encoded(value, [](char) { return false; });
}

}  // namespace sys
