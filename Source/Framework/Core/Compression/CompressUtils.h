#pragma once
// Text as compact Base64: the standard Base64 of the UTF-8 length (4 bytes, signed, little-endian)
// followed by one gzip member of the UTF-8 bytes.

#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::Compression {

struct CompressUtils {
  // Text of more than 2147483647 bytes throws sys::ArgumentOutOfRangeException.
  static std::string CompressGzip(std::string_view text);
  // Throws sys::FormatException for text that is not Base64, a payload shorter than its length field,
  // a negative length, a damaged stream, or content whose length is not the recorded one.
  static std::string DecompressGzip(std::string_view compressedText);
};

}  // namespace TovelGames::Framework::Core::Compression
