/*
 * Walks the chunks of a RIFF file until the data chunk and returns its samples as a clip. Each
 * chunk gets its own Reader, so a bad field cannot read into the next chunk and surplus format
 * bytes are ignored. Every failure leaves through Reader::Fail as a FormatException naming the
 * clip.
 */
#include "Engine/Audio/WavDecoder.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "Base/Exception.h"

namespace stavo {
namespace {

constexpr std::uint16_t kPcmFormat = 1;

struct Format {
  std::uint16_t audioFormat = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

// Little-endian reads over a byte span, failing instead of running past its end.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, const std::string& name) : bytes_(bytes), name_(name) {}

  std::size_t Remaining() const { return bytes_.size() - offset_; }

  std::span<const std::uint8_t> Take(std::size_t count) {
    // Compared with what is left, not by adding to the offset, so a huge size cannot overflow the
    // check.
    if (count > Remaining()) Fail("is truncated");
    auto taken = bytes_.subspan(offset_, count);
    offset_ += count;
    return taken;
  }
  std::string_view Tag() {
    auto tag = Take(4);
    return {reinterpret_cast<const char*>(tag.data()), tag.size()};
  }
  std::uint16_t U16() {
    auto b = Take(2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }
  std::uint32_t U32() {
    auto b = Take(4);
    // Widened first, since a top byte of 128 or more shifted by 24 does not fit a signed int.
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  }

  [[noreturn]] void Fail(std::string_view what) const {
    throw sys::FormatException("WAV clip '" + name_ + "' " + std::string(what) + ".");
  }

 private:
  std::span<const std::uint8_t> bytes_;
  // A reference, so the name must outlive the reader and stay unmoved while Fail may still use it.
  const std::string& name_;
  std::size_t offset_ = 0;
};

Format ReadFormat(Reader& chunk) {
  Format format;
  format.audioFormat = chunk.U16();
  format.channels = chunk.U16();
  format.sampleRate = chunk.U32();
  chunk.U32();  // byte rate: derived from the rest
  format.blockAlign = chunk.U16();
  format.bitsPerSample = chunk.U16();
  if (format.audioFormat != kPcmFormat) chunk.Fail("is not PCM");
  if (format.bitsPerSample != 16) chunk.Fail("does not hold 16-bit samples");
  if (format.channels != 1 && format.channels != 2) chunk.Fail("is neither mono nor stereo");
  if (format.sampleRate == 0 || format.sampleRate > 384000) chunk.Fail("has an unusable sample rate");
  // Together with the channel check this leaves only 2 or 4, so the frame check in DecodeWav never
  // divides by zero.
  if (format.blockAlign != format.channels * 2) chunk.Fail("has an inconsistent block size");
  return format;
}

}  // namespace

AudioClip DecodeWav(std::span<const std::uint8_t> bytes, std::string name) {
  Reader file(bytes, name);
  // The length test comes first, so that a tiny file is reported as not RIFF instead of truncated.
  if (file.Remaining() < 12 || file.Tag() != "RIFF") file.Fail("is not a RIFF file");
  file.U32();  // RIFF size: often wrong in the wild, the chunks are checked instead
  if (file.Tag() != "WAVE") file.Fail("is not a WAVE file");

  std::optional<Format> format;
  while (file.Remaining() >= 8) {
    const std::string_view tag = file.Tag();
    const std::uint32_t size = file.U32();
    Reader chunk(file.Take(size), name);
    // A chunk of 5 bytes is followed by one filler byte; a file that ends without it is accepted.
    if (size % 2 == 1 && file.Remaining() > 0) file.Take(1);  // chunks are padded to even sizes
    if (tag == "fmt ") {
      format = ReadFormat(chunk);
    } else if (tag == "data") {
      if (!format) file.Fail("has its data before its format");
      // Stereo frames take 4 bytes: a size of 8 gives 4 samples in 2 frames, while 6 is refused.
      if (size % format->blockAlign != 0) file.Fail("ends inside a sample frame");
      AudioClip clip;
      clip.channels = format->channels;
      clip.sampleRate = static_cast<int>(format->sampleRate);
      clip.samples.resize(size / 2);
      for (auto& sample : clip.samples) sample = static_cast<std::int16_t>(chunk.U16());
      clip.name = std::move(name);
      return clip;
    }
  }
  // Reached when fewer than 8 bytes remain, too few for another chunk header.
  file.Fail("has no data chunk");
}

}  // namespace stavo
