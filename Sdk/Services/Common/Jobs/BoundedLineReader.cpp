#include "Sdk/Services/Common/Jobs/BoundedLineReader.h"

#include <algorithm>
#include <cstring>
#include <ios>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {

namespace {

constexpr std::int64_t LineBytes(std::size_t length, char last) {
  return static_cast<std::int64_t>(length) - (last == '\r' ? 1 : 0) + 1;
}

bool Finish(ReadLine& read, std::string_view text, std::size_t length, char last) {
  read.scan = {};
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
// is summed in one-byte counters, which cannot overflow on it: sixteen bytes at a time where the
// processor can, and what is left so that the compiler tests many bytes at once.
Newlines CountNewlinesAfterFirst(const char* text, std::size_t size) {
  constexpr std::size_t kRun = 255;
  Newlines found;
  std::size_t begin = 1;
#if defined(__SSE2__)
  const __m128i newline = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i zero = _mm_setzero_si128();
  const auto sum = [zero](__m128i counters) {
    const __m128i halves = _mm_sad_epu8(counters, zero);
    return static_cast<std::size_t>(_mm_cvtsi128_si32(halves)) +
           static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(halves, 8)));
  };
  constexpr std::size_t kStep = sizeof(__m128i);
  while (begin + kStep <= size) {
    __m128i count = zero;
    __m128i afterCarriageReturn = zero;
    for (std::size_t steps = 0; steps < kRun && begin + kStep <= size; ++steps, begin += kStep) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + begin));
      const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + begin - 1));
      // A match is all ones, minus one.
      const __m128i newlines = _mm_cmpeq_epi8(bytes, newline);
      count = _mm_sub_epi8(count, newlines);
      afterCarriageReturn =
          _mm_sub_epi8(afterCarriageReturn, _mm_and_si128(newlines, _mm_cmpeq_epi8(before, carriageReturn)));
    }
    found.count += sum(count);
    found.afterCarriageReturn += sum(afterCarriageReturn);
  }
#endif
  for (; begin < size; begin += kRun) {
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

// A bit for each of 64 bytes, the lowest for the first.
struct WordClasses {
  std::uint64_t newlines = 0;
  std::uint64_t commas = 0;
  // Outside printable ASCII.
  std::uint64_t outside = 0;
};

WordClasses Classify(const char* bytes) {
  WordClasses classes;
#if defined(__SSE2__)
  const __m128i newline = _mm_set1_epi8('\n');
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i one = _mm_set1_epi8(1);
  const __m128i pastSpace = _mm_set1_epi8(' ' + 1);
  const auto bits = [](__m128i found) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(found)));
  };
  for (std::size_t part = 0; part < 4; ++part) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part * sizeof(__m128i)));
    const int shift = 16 * static_cast<int>(part);
    classes.newlines |= bits(_mm_cmpeq_epi8(chunk, newline)) << shift;
    classes.commas |= bits(_mm_cmpeq_epi8(chunk, comma)) << shift;
    // Plus one, as signed bytes, printable ASCII lands on 0x21 and up and every other byte below it:
    // 0x7F wraps to the least value, 0xFF to zero, and 0x80 to 0xFE stay below zero.
    classes.outside |= bits(_mm_cmplt_epi8(_mm_add_epi8(chunk, one), pastSpace)) << shift;
  }
#else
  for (std::size_t at = 0; at < 64; ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    const std::uint64_t bit = std::uint64_t{1} << at;
    if (byte == '\n') classes.newlines |= bit;
    if (byte == ',') classes.commas |= bit;
    if (byte < 0x20 || byte >= 0x7F) classes.outside |= bit;
  }
#endif
  return classes;
}

}  // namespace

// The block starts zeroed: the masks of its last word read bytes beyond what was read.
BoundedLineReader::BoundedLineReader(std::streambuf& buffer)
    : buffer_(buffer),
      block_(std::make_unique<char[]>(kBlockBytes)),
      masks_(std::make_unique<Masks>()) {}

bool BoundedLineReader::FillScanned() {
  if (!Fill()) return false;
  const std::size_t words = (end_ + kWordBytes - 1) / kWordBytes;
  Masks& masks = *masks_;
  for (std::size_t word = 0; word < words; ++word) {
    const WordClasses classes = Classify(block_.get() + word * kWordBytes);
    masks.newlines[word] = classes.newlines;
    masks.commas[word] = classes.commas;
    masks.outside[word] = classes.outside;
  }
  // The block's last word may hold bytes of an earlier fill beyond what was read, and the word after
  // it those of a longer one.
  if (const std::size_t tail = end_ % kWordBytes; tail != 0) {
    masks.newlines[words - 1] &= ~std::uint64_t{0} >> (kWordBytes - tail);
  }
  masks.newlines[words] = 0;
  return true;
}

bool BoundedLineReader::NextAcrossBlocks(ReadLine& read) {
  spanning_.clear();
  std::size_t length = 0;
  char last = 0;
  bool found = false;
  while (at_ < end_ || FillScanned()) {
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
