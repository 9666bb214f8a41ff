#include "Sdk/Services/Common/Jobs/BoundedLineReader.h"

#include <algorithm>
#include <cstring>
#include <ios>

#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {

namespace {

constexpr std::int64_t LineBytes(std::size_t length, char last) {
  return static_cast<std::int64_t>(length) - (last == '\r' ? 1 : 0) + 1;
}

bool Finish(ReadLine& read, std::string_view text, std::size_t length, char last) {
  read.tooLong = length > SerializedJobLine::MaxLineBytes;
  read.bytes = LineBytes(length, last);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  read.text = read.tooLong ? std::string_view() : text;
  return true;
}

struct Newlines {
  std::size_t count = 0;
  // Those right after a "\r".
  std::size_t afterCarriageReturn = 0;
};

// The "\n" among text[1] .. text[size - 1]: a line inside a block is only counted. Each run of bytes
// is summed in one-byte counters, which cannot overflow on it, so that the compiler tests many bytes
// at once.
Newlines CountNewlinesAfterFirst(const char* text, std::size_t size) {
  constexpr std::size_t kRun = 255;
  Newlines found;
  for (std::size_t begin = 1; begin < size; begin += kRun) {
    const std::size_t end = std::min(begin + kRun, size);
    std::uint8_t count = 0;
    std::uint8_t afterCarriageReturn = 0;
    for (std::size_t i = begin; i < end; ++i) {
      const bool newline = text[i] == '\n';
      count = static_cast<std::uint8_t>(count + newline);
      afterCarriageReturn = static_cast<std::uint8_t>(afterCarriageReturn + (newline & (text[i - 1] == '\r')));
    }
    found.count += count;
    found.afterCarriageReturn += afterCarriageReturn;
  }
  return found;
}

}  // namespace

BoundedLineReader::BoundedLineReader(std::streambuf& buffer)
    : buffer_(buffer), block_(std::make_unique_for_overwrite<char[]>(kBlockBytes)) {}

bool BoundedLineReader::NextAcrossBlocks(ReadLine& read) {
  spanning_.clear();
  std::size_t length = 0;
  char last = 0;
  bool found = false;
  while (at_ < end_ || Fill()) {
    found = true;
    const char* begin = block_.get() + at_;
    const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', end_ - at_));
    const std::size_t piece = static_cast<std::size_t>((newline ? newline : block_.get() + end_) - begin);
    if (piece > 0) last = begin[piece - 1];
    at_ += piece + (newline ? 1 : 0);
    if (newline && length == 0) return Finish(read, std::string_view(begin, piece), piece, last);
    if (length < SerializedJobLine::MaxLineBytes + 1) {
      spanning_.append(begin, std::min(piece, SerializedJobLine::MaxLineBytes + 1 - length));
    }
    length += piece;
    if (newline) break;
  }
  return found && Finish(read, spanning_, length, last);
}

LineCount BoundedLineReader::CountToEnd(const std::function<void(std::int64_t lineNumber)>& onTooLong) {
  LineCount count;
  // The line being counted, so far: its length and last byte.
  std::size_t length = 0;
  char last = 0;
  const auto endLine = [&] {
    ++count.lines;
    count.bytes += LineBytes(length, last);
    if (length > SerializedJobLine::MaxLineBytes) {
      onTooLong(count.lines);
    } else {
      ++count.kept;
    }
    length = 0;
    last = 0;
  };
  while (at_ < end_ || Fill()) {
    const char* begin = block_.get() + at_;
    const std::size_t size = end_ - at_;
    at_ = end_;
    const auto* first = static_cast<const char*>(std::memchr(begin, '\n', size));
    if (!first) {
      length += size;
      last = begin[size - 1];
      continue;
    }
    const auto firstAt = static_cast<std::size_t>(first - begin);
    length += firstAt;
    if (firstAt > 0) last = begin[firstAt - 1];
    endLine();
    // The lines after the first "\n" up to the last one lie inside the block: they need counting only.
    const auto lastAt = static_cast<std::size_t>(static_cast<const char*>(memrchr(begin, '\n', size)) - begin);
    const Newlines inside = CountNewlinesAfterFirst(first, lastAt - firstAt + 1);
    count.lines += static_cast<std::int64_t>(inside.count);
    count.kept += static_cast<std::int64_t>(inside.count);
    count.bytes += static_cast<std::int64_t>(lastAt - firstAt - inside.afterCarriageReturn);
    length = size - lastAt - 1;
    last = length > 0 ? begin[size - 1] : 0;
  }
  if (length > 0) endLine();
  return count;
}

bool BoundedLineReader::Rewind() {
  at_ = 0;
  end_ = 0;
  return buffer_.pubseekpos(0, std::ios::in) == std::streampos(0);
}

bool BoundedLineReader::Fill() {
  const std::streamsize got = buffer_.sgetn(block_.get(), static_cast<std::streamsize>(kBlockBytes));
  at_ = 0;
  end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  return end_ > 0;
}

}  // namespace Qalvi::Qdk::Services::Common
