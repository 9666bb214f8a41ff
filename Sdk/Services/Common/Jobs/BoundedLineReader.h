#pragma once
// Reads the lines of a batch file a block at a time, as the file job storage's writer wrote them: a line
// ends at "\n" or at the end of the stream, and a "\r" before its "\n" is not part of it. A line longer
// than SerializedJobLine::MaxLineBytes is consumed but not kept, so no line costs more memory than the
// limit. The stream is read through its buffer only; the stream's own state is left alone.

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
    // Most lines end in the block they begin in: those are handed out where they lie.
    if (at_ < end_) {
      const char* begin = block_.get() + at_;
      if (const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', end_ - at_))) {
        const std::size_t length = static_cast<std::size_t>(newline - begin);
        at_ += length + 1;
        const bool carriageReturn = length > 0 && begin[length - 1] == '\r';
        read.bytes = static_cast<std::int64_t>(length) + (carriageReturn ? 0 : 1);
        read.text = std::string_view(begin, length - (carriageReturn ? 1 : 0));
        read.tooLong = false;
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

  bool NextAcrossBlocks(ReadLine& read);
  bool Fill();

  std::streambuf& buffer_;
  std::unique_ptr<char[]> block_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  // A line that runs across blocks, kept up to one byte beyond the limit.
  std::string spanning_;
};

}  // namespace Qalvi::Qdk::Services::Common
