#pragma once
// Byte-level reading and writing of a binary stream, as the string packages' layout needs it: single
// bytes, raw blocks and length-prefixed UTF-8 texts. The reader and writer borrow the stream (which
// must outlive them) and never close it.
//
// The reader trusts no count it reads: blocks are read as they arrive, so a count beyond the stream
// costs no memory it does not hold, and running out of bytes raises EndOfStreamException.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Qalvi::Content::QLocalization {

class BinaryReader {
 public:
  explicit BinaryReader(std::istream& stream);
  BinaryReader(const BinaryReader&) = delete;
  BinaryReader& operator=(const BinaryReader&) = delete;

  // EndOfStreamException when the stream has ended. Inline: packages are read a byte at a time.
  std::uint8_t ReadByte() {
    const auto value = buffer_.sbumpc();
    if (value == std::streambuf::traits_type::eof()) [[unlikely]] ThrowEndOfStream();
    ++consumed_;
    return static_cast<std::uint8_t>(value);
  }
  // Up to `count` bytes, fewer when the stream ends first.
  std::vector<std::uint8_t> ReadBytes(std::size_t count);
  // A text whose UTF-8 byte count precedes it in 7-bit groups, at most five of them: FormatException
  // for a longer or negative count, EndOfStreamException for a text cut short. Ill-formed UTF-8 reads
  // as U+FFFD.
  std::string ReadString();

  // The bytes left, when the stream can tell (it can seek); none otherwise.
  std::optional<std::uint64_t> RemainingBytes() const {
    if (!remainingAtStart_) return std::nullopt;
    return consumed_ < *remainingAtStart_ ? *remainingAtStart_ - consumed_ : 0;
  }

 private:
  [[noreturn]] static void ThrowEndOfStream();

  // Appends up to `count` bytes, in pieces, so memory grows only with bytes that arrived (or, from a
  // stream that tells its size, with bytes it holds).
  template <class Bytes>
  void Append(Bytes& bytes, std::size_t count);

  std::streambuf& buffer_;
  std::optional<std::uint64_t> remainingAtStart_;
  std::uint64_t consumed_ = 0;
};

class BinaryWriter {
 public:
  explicit BinaryWriter(std::ostream& stream) : stream_(stream) {}
  BinaryWriter(const BinaryWriter&) = delete;
  BinaryWriter& operator=(const BinaryWriter&) = delete;

  void Write(std::uint8_t value) { stream_.put(static_cast<char>(value)); }
  void Write(std::span<const std::uint8_t> bytes);
  // Plain 7-bit groups, lowest first, bit 7 set on every byte but the last.
  void Write7BitEncoded(std::uint64_t value);
  // The form ReadString reads.
  void WriteString(std::string_view text);

 private:
  std::ostream& stream_;
};

}  // namespace Qalvi::Content::QLocalization
