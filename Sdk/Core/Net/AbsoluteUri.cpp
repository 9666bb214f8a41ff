/*
 * Tests a URL by hand, first the scheme, then forbidden characters, then what follows the colon;
 * one failed test settles the answer. ParseAbsoluteUri returns an accepted URL unchanged.
 */
#include "Sdk/Core/Net/AbsoluteUri.h"

namespace Qalvi::Core::Net {

namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSchemeChar(char c) { return IsAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }
// The cast keeps bytes from 0x80 up, as in UTF-8 text, from comparing as negative and being
// refused.
bool IsForbidden(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }

}  // namespace

bool IsAbsoluteUri(std::string_view url) {
  const auto colon = url.find(':');
  // Requiring a colon past index 0 also ensures that url[0] exists.
  bool valid = colon != std::string_view::npos && colon > 0 && IsAlpha(url[0]);
  for (std::size_t i = 1; valid && i < colon; ++i) valid = IsSchemeChar(url[i]);
  for (const char c : url) valid = valid && !IsForbidden(c);
  if (valid && url.substr(colon + 1).starts_with("//")) {
    const std::string_view rest = url.substr(colon + 3);
    const auto hostEnd = rest.find_first_of("/?#");
    valid = !rest.substr(0, hostEnd).empty() && rest.substr(0, hostEnd) != ":";
  } else if (valid) {
    // "mailto:a" passes, "mailto:" does not.
    valid = colon + 1 < url.size();
  }
  return valid;
}

std::string ParseAbsoluteUri(std::string_view url) {
  if (!IsAbsoluteUri(url)) throw UriFormatException("Invalid URI: The format of the URI could not be determined.");
  return std::string(url);
}

}  // namespace Qalvi::Core::Net
