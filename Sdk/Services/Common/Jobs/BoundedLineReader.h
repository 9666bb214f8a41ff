#pragma once
// Reads the lines of a batch file a block at a time, as the file job storage's writer wrote them: a line
// ends at "\n" or at the end of the stream, and a "\r" before its "\n" is not part of it. A line longer
// than SerializedJobLine::MaxLineBytes is consumed but not kept, so no line costs more memory than the
// limit. The stream is read through its buffer only; the stream's own state is left alone. A line is
// handed out with what seeking its end told of it (its last comma, whether it starts in printable
// ASCII), so that checking it takes no second search.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {

struct ReadLine {
  // The line without its "\n", nor a "\r" before it; empty for a line longer than the limit. Valid
  // until the next line is read.
  std::string_view text;
  // The line's bytes as the writer counts them: without a "\r" at its end, plus one for its "\n".
  std::int64_t bytes = 0;
  bool tooLong = false;
  // Of the text; nothing for a line that runs across blocks.
  SerializedJobLine::Scan scan;
};

struct LineCount {
  std::int64_t lines = 0;
  // Lines within the limit.
  std::int64_t kept = 0;
  // As ReadLine::bytes, summed.
  std::int64_t bytes = 0;
};

class BoundedLineReader {
 public:
  explicit BoundedLineReader(std::streambuf& buffer);

  BoundedLineReader(const BoundedLineReader&) = delete;
  BoundedLineReader& operator=(const BoundedLineReader&) = delete;

  // The next line; false at the end.
  bool Next(ReadLine& read) {
    // Most lines are shorter than a mask word and end in the block they begin in: those are found and
    // scanned through the masks of the block's bytes, and handed out where they lie.
    if (at_ < end_) {
      if (const std::uint64_t newlines = Window(masks_->newlines, at_); newlines != 0) {
        const std::size_t begin = at_;
        const auto length = static_cast<std::size_t>(std::countr_zero(newlines));
        at_ += length + 1;
        const bool carriageReturn = length > 0 && block_[begin + length - 1] == '\r';
        const std::size_t textLength = length - (carriageReturn ? 1 : 0);
        read.bytes = static_cast<std::int64_t>(length) + (carriageReturn ? 0 : 1);
        read.text = std::string_view(block_.get() + begin, textLength);
        read.tooLong = false;
        const std::uint64_t text = (std::uint64_t{1} << textLength) - 1;
        const std::uint64_t commas = Window(masks_->commas, begin) & text;
        read.scan.lastComma =
            commas == 0 ? std::string_view::npos : static_cast<std::size_t>(63 - std::countl_zero(commas));
        read.scan.printableStart = (Window(masks_->outside, begin) & text & kScannedStart) == 0;
        return true;
      }
    }
    return NextAcrossBlocks(read);
  }

  // Reads on to the end, counting the lines Next would hand out without handing them out, a block at a
  // time; `onTooLong` receives the number (from 1) of each line longer than the limit, in order.
  LineCount CountToEnd(const std::function<void(std::int64_t lineNumber)>& onTooLong);

  // Starts again from the stream's first line; false when the stream cannot go back.
  bool Rewind();

 private:
  // Small enough to stay in the processor's cache while its lines are handled.
  static constexpr std::size_t kBlockBytes = 64 * 1024;
  static_assert(kBlockBytes <= SerializedJobLine::MaxLineBytes,
                "a line that ends in the block it began in is within the limit");

  // A bit for each byte of the block, the lowest of a word for its first byte; one word more, zero,
  // so that a window may begin in the last.
  static constexpr std::size_t kWordBytes = 64;  // The bits of a std::uint64_t.
  static constexpr std::size_t kWords = kBlockBytes / kWordBytes;
  static_assert(kBlockBytes % kWordBytes == 0, "the last word's bytes lie in the block");
  struct Masks {
    // None beyond what was read.
    std::uint64_t newlines[kWords + 1];
    std::uint64_t commas[kWords + 1];
    // Bytes outside printable ASCII.
    std::uint64_t outside[kWords + 1];
  };
  // The bytes of a line's start the line rules scan, as many as its units in printable ASCII.
  static constexpr std::uint64_t kScannedStart = (std::uint64_t{1} << SerializedJobLine::ScannedUnits) - 1;
  static_assert(SerializedJobLine::ScannedUnits < kWordBytes, "a line's scanned start lies in one window");

  // The bits of the 64 bytes from `at` on.
  static std::uint64_t Window(const std::uint64_t* bits, std::size_t at) {
    const std::size_t word = at / kWordBytes;
    const std::size_t shift = at % kWordBytes;
    // The next word is shifted in two steps: by 64 at once would be undefined.
    return (bits[word] >> shift) | (bits[word + 1] << 1 << (kWordBytes - 1 - shift));
  }

  bool NextAcrossBlocks(ReadLine& read);
  bool Fill();
  // Fills the block and the masks of its bytes.
  bool FillScanned();

  std::streambuf& buffer_;
  std::unique_ptr<char[]> block_;
  // Of the block's bytes since FillScanned.
  std::unique_ptr<Masks> masks_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  // A line that runs across blocks, kept up to one byte beyond the limit.
  std::string spanning_;
};

}  // namespace Qalvi::Qdk::Services::Common
