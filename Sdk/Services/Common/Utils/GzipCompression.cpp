#include "Sdk/Services/Common/Utils/GzipCompression.h"

#include <zlib.h>

#include <limits>

#include "Base/Exception.h"

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

namespace {

// zlib's window bits plus 16: a gzip header and trailer instead of zlib's.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;

}  // namespace

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > std::numeric_limits<uInt>::max())
    throw sys::ArgumentException("The body is too large to compress.");
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw sys::InvalidOperationException("gzip compression could not start.");
  }
  std::vector<std::uint8_t> compressed(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = compressed.data();
  stream.avail_out = static_cast<uInt>(compressed.size());
  const int status = deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw sys::InvalidOperationException("gzip compression failed.");
  return compressed;
}

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
