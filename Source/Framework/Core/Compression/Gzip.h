#pragma once
// One gzip member (RFC 1952) in memory.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TovelGames::Framework::Core::Compression {

std::vector<std::uint8_t> GzipCompress(std::string_view bytes);

// The content of exactly one gzip member that must hold `expectedSize` bytes. Damaged, truncated or
// trailing data, and content of another length, throw sys::FormatException. Memory grows with the
// content actually inflated, never ahead of it to the size claimed.
std::string GzipDecompress(std::span<const std::uint8_t> member, std::size_t expectedSize);

}  // namespace TovelGames::Framework::Core::Compression
