/*
 * Wraps GzipCompress and GzipDecompress in a text form: a four-byte length is put before the gzip
 * member and the whole is written as Base64. Reading undoes the steps in reverse and hands the
 * recorded length to GzipDecompress, which checks the content against it.
 */
#include "Source/Framework/Core/Compression/CompressUtils.h"

#include <cstdint>
#include <limits>

#include "Base/Base64.h"
#include "Base/Exception.h"
#include "Source/Framework/Core/Compression/Gzip.h"

namespace TovelGames::Framework::Core::Compression {

namespace {
constexpr std::size_t kLengthSize = 4;
}  // namespace

std::string CompressUtils::CompressGzip(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw sys::ArgumentOutOfRangeException("The text is too long to record its length. (Parameter 'text')");
  }
  const auto length = static_cast<std::uint32_t>(text.size());
  std::vector<std::uint8_t> payload(kLengthSize);
  // Shifting, rather than copying memory, fixes the byte order on any machine: 300 (0x12C) gives
  // 2C 01 00 00.
  for (std::size_t i = 0; i < kLengthSize; ++i) payload[i] = static_cast<std::uint8_t>(length >> (8 * i));
  const std::vector<std::uint8_t> member = GzipCompress(text);
  payload.insert(payload.end(), member.begin(), member.end());
  return sys::ToBase64(payload);
}

std::string CompressUtils::DecompressGzip(std::string_view compressedText) {
  const std::vector<std::uint8_t> payload = sys::FromBase64(compressedText);
  // Must come before the indexing and subspan below; exactly four bytes pass here and fail later
  // as an empty member.
  if (payload.size() < kLengthSize) throw sys::FormatException("The compressed text is too short to hold its length.");
  const std::uint32_t bits = std::uint32_t{payload[0]} | std::uint32_t{payload[1]} << 8 |
                             std::uint32_t{payload[2]} << 16 | std::uint32_t{payload[3]} << 24;
  if (bits > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
    throw sys::FormatException("The compressed text records a negative length.");
  }
  return GzipDecompress(std::span(payload).subspan(kLengthSize), bits);
}

}  // namespace TovelGames::Framework::Core::Compression
