#pragma once
// Base64 as RFC 4648 defines it: the standard alphabet with "=" padding, and the URL-safe alphabet
// ("-" and "_") without padding. Decoding is strict: any other character, a misplaced "=" or a
// length that no encoding produces throws sys::FormatException.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

std::string ToBase64(std::span<const std::uint8_t> bytes);
// The bytes of a text, e.g. its UTF-8 form.
std::string ToBase64(std::string_view bytes);
std::vector<std::uint8_t> FromBase64(std::string_view text);

// The URL-safe form without padding.
std::string ToBase64Url(std::span<const std::uint8_t> bytes);
// Either alphabet, with or without "=" padding.
std::vector<std::uint8_t> FromBase64Url(std::string_view text);

}  // namespace sys
