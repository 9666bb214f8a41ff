/*
 * Drives zlib to turn bytes into one gzip member and back, wholly in memory. Deflater and Inflater
 * own the zlib stream, so its state is released on each way out, exceptions included. Compression
 * needs a single call into a buffer sized beforehand, while decompression loops over a growing
 * buffer and stops once the output passes the expected size.
 */
#include "Source/Framework/Core/Compression/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Compression {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // the largest window, with a gzip header and trailer
constexpr std::size_t kFirstOutputSize = 64 * 1024;

[[noreturn]] void ThrowDamaged(const std::string& why) {
  throw sys::FormatException("The compressed data is damaged: " + why + ".");
}

class Deflater {
 public:
  Deflater() {
    if (deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw sys::InvalidOperationException("The compressor cannot start.");
    }
  }
  ~Deflater() { deflateEnd(&stream_); }
  // zlib's internal state points back at its z_stream, so a copied or moved object would break it.
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  z_stream& Stream() { return stream_; }

 private:
  // Zeroed, so the null allocator fields make zlib use its own; the init call reads them.
  z_stream stream_{};
};

class Inflater {
 public:
  Inflater() {
    if (inflateInit2(&stream_, kGzipWindowBits) != Z_OK) {
      throw sys::InvalidOperationException("The decompressor cannot start.");
    }
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  z_stream& Stream() { return stream_; }

 private:
  z_stream stream_{};
};

}  // namespace

std::vector<std::uint8_t> GzipCompress(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<uInt>::max()) throw sys::ArgumentOutOfRangeException("The text is too long.");
  Deflater deflater;
  z_stream& stream = deflater.Stream();
  // deflateBound needs the initialised stream; its upper bound lets one Z_FINISH call reach
  // Z_STREAM_END.
  std::vector<std::uint8_t> compressed(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = compressed.data();
  stream.avail_out = static_cast<uInt>(compressed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw sys::InvalidOperationException("The compressor failed.");
  compressed.resize(stream.total_out);
  return compressed;
}

std::string GzipDecompress(std::span<const std::uint8_t> member, std::size_t expectedSize) {
  if (member.size() > std::numeric_limits<uInt>::max()) ThrowDamaged("it is too long");
  Inflater inflater;
  z_stream& stream = inflater.Stream();
  stream.next_in = const_cast<Bytef*>(member.data());
  stream.avail_in = static_cast<uInt>(member.size());
  // One byte more than claimed shows content longer than claimed.
  const std::size_t limit = expectedSize + 1;
  // For 17 expected bytes the buffer starts at 18; for 0x7FFFFFFF it starts at 65536 and doubles
  // only as output fills it. An expected size of 0 still gives one byte of room.
  std::string content(std::min(limit, kFirstOutputSize), '\0');
  std::size_t produced = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (produced == content.size()) {
      if (content.size() == limit) ThrowDamaged("it holds more than its recorded length");
      content.resize(std::min(limit, content.size() * 2));
    }
    stream.next_out = reinterpret_cast<Bytef*>(content.data() + produced);
    stream.avail_out =
        static_cast<uInt>(std::min<std::size_t>(content.size() - produced, std::numeric_limits<uInt>::max()));
    const uInt room = stream.avail_out;
    status = inflate(&stream, Z_NO_FLUSH);
    produced += room - stream.avail_out;
    // The growth step above leaves room for output, so Z_BUF_ERROR with no input left means that
    // the member is cut short; without this check the loop would not end.
    if (status == Z_BUF_ERROR && stream.avail_in == 0) ThrowDamaged("it ends early");
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
      ThrowDamaged(stream.msg != nullptr ? stream.msg : "inflate failed");
    }
  }
  // inflate stops after the first member's trailer, so a second member or stray bytes are still
  // unread here.
  if (stream.avail_in != 0) ThrowDamaged("data follows the compressed stream");
  if (produced != expectedSize) ThrowDamaged("it holds less than its recorded length");
  content.resize(produced);
  return content;
}

}  // namespace TovelGames::Framework::Core::Compression
