#pragma once
// The text that a JsonReader reads and its JsonString slices share: one owner per document, holding
// the text as bytes, with a count that the readers and the slices that hold the text take. A slice
// that a reader hands out is lent instead (JsonLend): it counts on its reader without atomics, and a
// lent slice that outlives its reader keeps the text alive all the same. Lent slices are used on the
// reader's thread; a copy or a move of a slice holds the text itself and may go to any thread.
//
// Positions are kept as byte offsets and counted in UTF-16 code units only when asked for (an error,
// Position(), Offset()); the UTF-16 text itself is made only when asked for (an error, Text(),
// BaseString()). The bytes decode to exactly the UTF-16 text the reader has always read:
// - from UTF-8 text, they are well-formed UTF-8 (an ill-formed part replaced by U+FFFD, as the UTF-16
//   conversion reads it). A position may lie inside a four-byte sequence, after its high surrogate: the
//   byte there is a continuation byte, two after the lead, and the unit there is the low surrogate;
// - from UTF-16 text, each code unit is encoded on its own, a surrogate in three bytes, so that every
//   unit position is a byte position.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Qalvi::Core::JsonUtil::detail {

class JsonInput;

// The slices a reader has lent and not yet taken back, and the count on the text that they share.
// One reader's; not thread-safe, as the reader is not.
class JsonLend {
 public:
  const JsonInput* Input() const { return input_; }
  void Lend() { ++lent_; }
  void Return() {
    if (--lent_ == 0 && readerGone_) Finish();
  }
  // The reader's end: the lend ends with the last slice it lent.
  void ReaderGone() {
    readerGone_ = true;
    if (lent_ == 0) Finish();
  }

  // A lend of its own for a copy of a reader: takes a count on the text.
  static JsonLend* Create(const JsonInput* input);

 private:
  friend class JsonInput;
  JsonLend(const JsonInput* input, bool embedded) : input_(input), embedded_(embedded) {}
  // Gives back the count on the text, and the lend's memory unless the text holds it.
  void Finish();

  const JsonInput* input_;
  std::int32_t lent_ = 0;
  bool readerGone_ = false;
  bool embedded_;
};

class JsonInput {
 public:
  // Bytes readable after the text: two double quotes, then zeros. A scan for the end of a string
  // stops at them without checking the bounds in its loop, and may read eight bytes at a time.
  static constexpr std::int32_t kPadding = 16;

  // The first reader's lend holds the one count a new text has. More than 2^31 − 1 code units, or
  // bytes, raise sys::ArgumentException.
  static JsonLend* FromUtf8(std::string_view text);
  static JsonLend* FromUtf16(std::shared_ptr<const std::u16string> text);

  JsonInput(const JsonInput&) = delete;
  JsonInput& operator=(const JsonInput&) = delete;

  void Retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
  void Release() const {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy(this);
  }

  const char* Bytes() const { return bytes_; }
  std::int32_t Size() const { return size_; }
  // Where the first byte above 0x7F is, the size when there is none: before it, bytes are units.
  std::int32_t FirstNonAscii() const { return firstNonAscii_; }
  // Plain UTF-8, no surrogate written on its own: equal bytes are equal units.
  bool IsUtf8() const { return utf8_; }
  std::int32_t UnitCount() const { return unitCount_; }

  // The UTF-16 units before a byte position in the text or at its end.
  std::int32_t UnitsBefore(std::int32_t position) const {
    return position <= firstNonAscii_ ? position : CountUnits(0, position) - (IsInside(position) ? 1 : 0);
  }
  std::int32_t UnitsBetween(std::int32_t from, std::int32_t to) const {
    if (to <= firstNonAscii_) return to - from;
    return CountUnits(from, to) - (IsInside(to) ? 1 : 0) + (IsInside(from) ? 1 : 0);
  }
  // The byte position of a unit position from 0 to the unit count.
  std::int32_t PositionOfUnit(std::int32_t unit) const;
  // The unit at a byte position inside the text, and the position after it.
  char16_t UnitAt(std::int32_t position, std::int32_t& next) const;
  // The whole text in UTF-8, as the UTF-16 text converts to it.
  std::string WholeUtf8() const;

  // Made at the first call; the same pointer after that.
  const std::shared_ptr<const std::u16string>& Utf16() const;

 private:
  JsonInput(char* bytes, std::size_t capacity, std::int32_t size, std::int32_t firstNonAscii, std::int32_t unitCount,
            bool utf8)
      : bytes_(bytes),
        capacity_(capacity),
        size_(size),
        firstNonAscii_(firstNonAscii),
        unitCount_(unitCount),
        utf8_(utf8),
        lend_(this, true) {}
  ~JsonInput() = default;
  static JsonInput* Allocate(std::int32_t size, std::int32_t firstNonAscii, std::int32_t unitCount, bool utf8);
  static void Destroy(const JsonInput* input);
  char* MutableBytes() { return bytes_; }

  // A continuation byte: the position lies after the high surrogate of a four-byte sequence.
  bool IsInside(std::int32_t position) const {
    return position < size_ && (static_cast<unsigned char>(Bytes()[position]) & 0xC0) == 0x80;
  }
  // Each lead byte counts one unit, a four-byte sequence's two.
  std::int32_t CountUnits(std::int32_t from, std::int32_t to) const;

  mutable std::atomic<std::int32_t> count_{1};
  // The text and its padding, in the same allocation, after this object.
  char* bytes_;
  // The bytes of memory this input and its text take.
  std::size_t capacity_;
  std::int32_t size_;
  std::int32_t firstNonAscii_;
  std::int32_t unitCount_;
  bool utf8_;
  JsonLend lend_;
  mutable std::once_flag utf16Once_;
  mutable std::shared_ptr<const std::u16string> utf16_;
};

}  // namespace Qalvi::Core::JsonUtil::detail
