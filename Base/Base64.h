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
// The standard form appended to `text`, so that a caller encoding many records reuses one buffer.
void AppendBase64(std::string& text, std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> FromBase64(std::string_view text);
// The decoded bytes in place of `bytes`' contents (its storage reused); throws as FromBase64.
void FromBase64(std::string_view text, std::vector<std::uint8_t>& bytes);

// The URL-safe form without padding.
std::string ToBase64Url(std::span<const std::uint8_t> bytes);
// Either alphabet, with or without "=" padding.
std::vector<std::uint8_t> FromBase64Url(std::string_view text);

}  // namespace sys
