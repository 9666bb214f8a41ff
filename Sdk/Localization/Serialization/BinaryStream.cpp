#include "Sdk/Localization/Serialization/BinaryStream.h"

#include <algorithm>
#include <limits>

#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Sdk/Core/FileSystem/IOExceptions.h"

namespace Qalvi::Content::QLocalization {

namespace {

std::streambuf& BufferOf(std::istream& stream) {
  std::streambuf* buffer = stream.rdbuf();
  if (!buffer) throw sys::ArgumentNullException("The stream has no buffer.");
  return *buffer;
}

std::optional<std::uint64_t> MeasureRemaining(std::streambuf& buffer) {
  const auto start = buffer.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
  if (start == std::streampos(-1)) return std::nullopt;
  const auto end = buffer.pubseekoff(0, std::ios_base::end, std::ios_base::in);
  buffer.pubseekpos(start, std::ios_base::in);
  if (end == std::streampos(-1) || end < start) return std::nullopt;
  return static_cast<std::uint64_t>(end - start);
}

}  // namespace

BinaryReader::BinaryReader(std::istream& stream)
    : buffer_(BufferOf(stream)), remainingAtStart_(MeasureRemaining(buffer_)) {}

BinaryReader::~BinaryReader() {
  if (at_ != end_) buffer_.pubseekoff(-static_cast<std::streamoff>(end_ - at_), std::ios_base::cur, std::ios_base::in);
}

void BinaryReader::ThrowEndOfStream() { throw Core::Util::EndOfStreamException(); }
void BinaryReader::ThrowLongLength() { throw sys::FormatException("The length of a text takes more than five bytes."); }
void BinaryReader::ThrowNegativeLength() { throw sys::FormatException("The length of a text is negative."); }

void BinaryReader::Refill() {
  consumedBeforeWindow_ += static_cast<std::uint64_t>(end_ - window_.data());
  at_ = end_ = window_.data();
  // A stream that grew since it was measured still gives its further bytes, one at a time.
  std::size_t wanted = 1;
  if (const auto remaining = RemainingBytes()) {
    wanted = static_cast<std::size_t>(std::clamp<std::uint64_t>(*remaining, 1, kWindow));
  }
  const auto got = buffer_.sgetn(reinterpret_cast<char*>(window_.data()), static_cast<std::streamsize>(wanted));
  if (got <= 0) ThrowEndOfStream();
  end_ = window_.data() + got;
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
  std::vector<std::uint8_t> bytes;
  Append(bytes, count);
  return bytes;
}

template <class Bytes>
void BinaryReader::Append(Bytes& bytes, std::size_t count) {
  // The bytes taken ahead come first.
  const std::size_t ahead = std::min(count, static_cast<std::size_t>(end_ - at_));
  using Byte = typename Bytes::value_type;
  if (ahead != 0) {
    bytes.insert(bytes.end(), reinterpret_cast<const Byte*>(at_), reinterpret_cast<const Byte*>(at_ + ahead));
    at_ += ahead;
    count -= ahead;
  }
  if (count == 0) return;
  const std::size_t end = bytes.size() + count;
  // A stream that tells its size bounds the room at once by the bytes it still holds.
  if (const auto remaining = RemainingBytes(); remaining && count > kWindow) {
    bytes.reserve(bytes.size() + static_cast<std::size_t>(std::min<std::uint64_t>(count, *remaining)));
  }
  // The pieces pass through the window, which is spent now: a block written only once, not first
  // filled with zeros, costs less than the extra copy of a piece that stays in the cache.
  consumedBeforeWindow_ += static_cast<std::uint64_t>(end_ - window_.data());
  at_ = end_ = window_.data();
  while (bytes.size() < end) {
    const std::size_t piece = std::min(kWindow, end - bytes.size());
    const auto got = buffer_.sgetn(reinterpret_cast<char*>(window_.data()), static_cast<std::streamsize>(piece));
    const auto taken = got > 0 ? static_cast<std::size_t>(got) : 0;
    const auto* pieceStart = reinterpret_cast<const Byte*>(window_.data());
    bytes.insert(bytes.end(), pieceStart, pieceStart + taken);
    consumedBeforeWindow_ += taken;
    if (taken < piece) break;
  }
}

// Cursor::ReadStringView, inline in the header, appends texts that do not fit the window.
template void BinaryReader::Append(std::string& bytes, std::size_t count);

std::string BinaryReader::ReadString() {
  std::string storage;
  const std::string_view text = ReadStringView(storage);
  if (text.data() != storage.data()) storage.assign(text);
  return storage;
}

void BinaryWriter::Write(std::span<const std::uint8_t> bytes) {
  stream_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void BinaryWriter::Write7BitEncoded(std::uint64_t value) {
  do {
    const auto group = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
    Write(static_cast<std::uint8_t>(value != 0 ? group | 0x80 : group));
  } while (value != 0);
}

void BinaryWriter::WriteString(std::string_view text) {
  Write7BitEncoded(text.size());
  stream_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace Qalvi::Content::QLocalization
