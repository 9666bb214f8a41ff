#pragma once
// Byte-level reading and writing of a binary stream, as the string packages' layout needs it: single
// bytes, raw blocks and length-prefixed UTF-8 texts. The reader and writer borrow the stream (which
// must outlive them) and never close it.
//
// The reader trusts no count it reads: blocks are read as they arrive, so a count beyond the stream
// costs no memory it does not hold, and running out of bytes raises EndOfStreamException. From a
// stream that can seek, it takes small records a window at a time and, when it is destroyed, gives
// back what it took ahead, so the stream stands just after the last byte read; from any other stream
// it takes each byte as it is read.

#include <array>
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
  ~BinaryReader();

  // EndOfStreamException when the stream has ended. Inline: packages are read a byte at a time.
  std::uint8_t ReadByte() {
    if (at_ == end_) [[unlikely]] Refill();
    return *at_++;
  }
  // Up to `count` bytes, fewer when the stream ends first.
  std::vector<std::uint8_t> ReadBytes(std::size_t count);
  // A text whose UTF-8 byte count precedes it in 7-bit groups, at most five of them: FormatException
  // for a longer or negative count, EndOfStreamException for a text cut short. Ill-formed UTF-8 reads
  // as U+FFFD.
  std::string ReadString();
  // As ReadString, the text only lent: it lies in the window or, when it did not fit there or was
  // ill-formed, in `storage`, and stays valid until the next read.
  std::string_view ReadStringView(std::string& storage);

  // The bytes left, when the stream can tell (it can seek); none otherwise.
  std::optional<std::uint64_t> RemainingBytes() const {
    if (!remainingAtStart_) return std::nullopt;
    const std::uint64_t consumed = Consumed();
    return consumed < *remainingAtStart_ ? *remainingAtStart_ - consumed : 0;
  }

 private:
  static constexpr std::size_t kWindow = 4096;

  [[noreturn]] static void ThrowEndOfStream();
  // Takes the next window from the stream: as much as it holds up to kWindow when it can seek, else
  // one byte. EndOfStreamException when nothing is left.
  void Refill();
  std::uint64_t Consumed() const { return consumedBeforeWindow_ + static_cast<std::uint64_t>(at_ - window_.data()); }

  // Appends up to `count` bytes, in pieces, so memory grows only with bytes that arrived (or, from a
  // stream that tells its size, with bytes it holds).
  template <class Bytes>
  void Append(Bytes& bytes, std::size_t count);

  std::streambuf& buffer_;
  std::optional<std::uint64_t> remainingAtStart_;
  // Bytes taken from the stream before the window, the window's own included once it is left.
  std::uint64_t consumedBeforeWindow_ = 0;
  std::array<std::uint8_t, kWindow> window_;
  const std::uint8_t* at_ = window_.data();
  const std::uint8_t* end_ = window_.data();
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
