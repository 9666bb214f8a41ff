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
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Utf16.h"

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
  std::string_view ReadStringView(std::string& storage) { return Cursor(*this).ReadStringView(storage); }

  // The bytes left, when the stream can tell (it can seek); none otherwise.
  std::optional<std::uint64_t> RemainingBytes() const { return RemainingAfter(at_); }

  // The reader's position taken out of it while a run of small records is read, so that it can stay in
  // a register instead of being stored back after every byte; it goes back to the reader when the
  // cursor ends, also when a read throws. While a cursor lives, only it reads. Its reads are inline so
  // that the position never leaves the registers of the function that reads the run.
  class Cursor {
   public:
    explicit Cursor(BinaryReader& reader) : reader_(reader), at_(reader.at_), end_(reader.end_) {}
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    ~Cursor() { reader_.at_ = at_; }

    [[gnu::always_inline]] std::uint8_t ReadByte() {
      if (at_ == end_) [[unlikely]] Lend([this] { reader_.Refill(); });
      return *at_++;
    }
    // As the reader's.
    [[gnu::always_inline]] std::string_view ReadStringView(std::string& storage);
    [[gnu::always_inline]] std::optional<std::uint64_t> RemainingBytes() const {
      return reader_.RemainingAfter(at_);
    }
    // The next `count` bytes when they lie in the window already, for a read that takes no more of them
    // and then moves on with Skip; null otherwise.
    [[gnu::always_inline]] const std::uint8_t* Ahead(std::size_t count) const {
      return static_cast<std::size_t>(end_ - at_) >= count ? at_ : nullptr;
    }
    // Moves on to `at`, which a read of the bytes from Ahead reached.
    [[gnu::always_inline]] void Skip(const std::uint8_t* at) { at_ = at; }

   private:
    // Hands the position to the reader for a read of its own and takes it back after, also when the
    // read throws.
    template <class Read>
    [[gnu::always_inline]] void Lend(Read&& read) {
      reader_.at_ = at_;
      try {
        read();
      } catch (...) {
        TakeBack();
        throw;
      }
      TakeBack();
    }
    void TakeBack() {
      at_ = reader_.at_;
      end_ = reader_.end_;
    }

    BinaryReader& reader_;
    const std::uint8_t* at_;
    const std::uint8_t* end_;
  };

 private:
  static constexpr std::size_t kWindow = 4096;

  static constexpr int kMaxLengthBytes = 5;

  [[noreturn]] static void ThrowEndOfStream();
  [[noreturn]] static void ThrowLongLength();
  [[noreturn]] static void ThrowNegativeLength();
  // Takes the next window from the stream: as much as it holds up to kWindow when it can seek, else
  // one byte. EndOfStreamException when nothing is left.
  void Refill();
  // The bytes left with the window read up to `at`.
  std::optional<std::uint64_t> RemainingAfter(const std::uint8_t* at) const {
    if (!remainingAtStart_) return std::nullopt;
    const std::uint64_t consumed = consumedBeforeWindow_ + static_cast<std::uint64_t>(at - window_.data());
    return consumed < *remainingAtStart_ ? *remainingAtStart_ - consumed : 0;
  }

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

inline std::string_view BinaryReader::Cursor::ReadStringView(std::string& storage) {
  std::uint64_t length = 0;
  for (int i = 0;; ++i) {
    if (i == kMaxLengthBytes) ThrowLongLength();
    const std::uint8_t byte = ReadByte();
    length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) break;
  }
  if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) ThrowNegativeLength();
  std::string_view text;
  if (length <= static_cast<std::uint64_t>(end_ - at_)) [[likely]] {
    // Most texts are short and lie in the window already.
    text = {reinterpret_cast<const char*>(at_), static_cast<std::size_t>(length)};
    at_ += length;
  } else {
    Lend([this, &storage, length] {
      storage.clear();
      reader_.Append(storage, static_cast<std::size_t>(length));
    });
    if (storage.size() < length) ThrowEndOfStream();
    text = storage;
  }
  if (sys::IsValidUtf8(text)) [[likely]] return text;
  storage = sys::ToWellFormedUtf8(text);
  return storage;
}

}  // namespace Qalvi::Content::QLocalization
