#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

// The gzip form of `bytes` at the fastest level.
std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> bytes);

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
