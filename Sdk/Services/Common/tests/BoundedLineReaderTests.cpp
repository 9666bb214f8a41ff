#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Services/Common/Jobs/BoundedLineReader.h"
#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {
namespace {

// Where the reader's first block of 64 KiB ends: the cases put their seams around it.
constexpr std::size_t kFirstBlockEnd = 64 * 1024;
constexpr std::size_t kLimit = SerializedJobLine::MaxLineBytes;

struct Line {
  std::string text;
  std::int64_t bytes;
  bool tooLong;
  bool operator==(const Line&) const = default;
};

// The lines as the writer's rules define them, taken apart without blocks.
std::vector<Line> Expected(const std::string& content) {
  std::vector<Line> lines;
  for (std::size_t start = 0; start < content.size();) {
    const std::size_t newline = content.find('\n', start);
    const std::size_t end = newline == std::string::npos ? content.size() : newline;
    std::string text = content.substr(start, end - start);
    const bool carriageReturn = !text.empty() && text.back() == '\r';
    const bool tooLong = text.size() > kLimit;
    const auto bytes = static_cast<std::int64_t>(text.size()) - (carriageReturn ? 1 : 0) + 1;
    if (carriageReturn) text.pop_back();
    lines.push_back({tooLong ? std::string() : text, bytes, tooLong});
    start = end + 1;
  }
  return lines;
}

std::vector<Line> ReadAll(BoundedLineReader& reader) {
  std::vector<Line> lines;
  for (ReadLine read; reader.Next(read);) lines.push_back({std::string(read.text), read.bytes, read.tooLong});
  return lines;
}

// Filler lines "f,1" up to `seam` bytes, then `rest`.
std::string At(std::size_t seam, const std::string& rest) {
  std::string content;
  while (content.size() + 4 <= seam) content += "f,1\n";
  content += std::string(seam - content.size(), 'g');
  return content + rest;
}

TEST(BoundedLineReader, CountsAndReadsLinesAsTheWriterDefinesThemAcrossBlocks) {
  const std::string longLine(kLimit + 1, 'x');
  const std::vector<std::string> contents = {
      "",
      "a,1",
      "a,1\r\nb,2\r\n\n\r\n",
      "a,1\r",
      At(kFirstBlockEnd - 1, "\r\nb,2\n"),
      At(kFirstBlockEnd - 1, "\nb,2\r\n"),
      At(kFirstBlockEnd, "\nb,2\n"),
      At(kFirstBlockEnd - 2, "\r\r\n\r\n"),
      At(kFirstBlockEnd + 3, "\r"),
      "a,1\n" + std::string(kLimit, 'y') + "\n" + longLine + "\r\nb,2\n" + std::string(kLimit, 'z') + "\r\n" + longLine,
  };
  for (const std::string& content : contents) {
    const std::vector<Line> expected = Expected(content);
    LineCount expectedCount;
    std::vector<std::int64_t> expectedTooLong;
    for (const Line& line : expected) {
      ++expectedCount.lines;
      expectedCount.bytes += line.bytes;
      if (line.tooLong) {
        expectedTooLong.push_back(expectedCount.lines);
      } else {
        ++expectedCount.kept;
      }
    }
    const std::string shown = content.substr(content.size() > 40 ? content.size() - 40 : 0);

    std::stringbuf buffer(content);
    BoundedLineReader reader(buffer);
    std::vector<std::int64_t> tooLong;
    const LineCount count = reader.CountToEnd([&](std::int64_t number) { tooLong.push_back(number); });
    EXPECT_EQ(count.lines, expectedCount.lines) << shown;
    EXPECT_EQ(count.kept, expectedCount.kept) << shown;
    EXPECT_EQ(count.bytes, expectedCount.bytes) << shown;
    EXPECT_EQ(tooLong, expectedTooLong) << shown;
    ASSERT_TRUE(reader.Rewind());
    EXPECT_EQ(ReadAll(reader), expected) << shown;
  }
}

// What the reader learns of a line while seeking its end spares the loader searches of its own: it
// must judge every line as the line rules do, wherever the line lies among the bytes the reader
// scans together. The count before it must see every "\r\n" wherever it lies too.
TEST(BoundedLineReader, ScansLinesToTheSameJudgementAsTheLineRules) {
  const std::vector<std::string> plain = {"a", ",", " ", "~", "0123456789"};
  const std::vector<std::string> wrong = {"\r", "\t", "\x7f", "\x01", "\xc3\xa9", "\xf0\x9f\x98\x80", "\xff"};
  // A fixed sequence of pseudo-random lines of 0 to 99 pieces, one in sixteen of them not printable
  // ASCII: lines of every length begin at every offset, and commas and wrong bytes fall on both
  // sides of every seam.
  std::uint32_t state = 12345;
  const auto next = [&state](std::size_t bound) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % bound;
  };
  // Between them, lines that put a wrong byte or a comma at each place up to past a word of masks,
  // and lines around a word's length.
  std::vector<std::string> placed;
  for (std::size_t at = 0; at < 70; ++at) {
    placed.push_back(std::string(at, 'a') + "\x01" + std::string(8, 'b') + ",c");
    placed.push_back(std::string(at, 'a') + "," + std::string(70 - at, 'b'));
    placed.push_back(std::string(at, 'a') + ",\r");
  }
  std::string content;
  for (std::size_t line = 0; content.size() < 3 * kFirstBlockEnd; ++line) {
    if (line % 2 == 0) {
      content += placed[(line / 2) % placed.size()];
    } else {
      for (std::size_t piece = next(100); piece > 0; --piece) {
        content += next(16) == 0 ? wrong[next(wrong.size())] : plain[next(plain.size())];
      }
    }
    content += '\n';
  }
  std::stringbuf buffer(content);
  BoundedLineReader reader(buffer);
  // Counted first, as the loader does, with "\r\n" inside blocks.
  const std::vector<Line> expected = Expected(content);
  std::int64_t expectedBytes = 0;
  for (const Line& line : expected) expectedBytes += line.bytes;
  const LineCount count = reader.CountToEnd([](std::int64_t) {});
  EXPECT_EQ(count.lines, static_cast<std::int64_t>(expected.size()));
  EXPECT_EQ(count.kept, count.lines);
  EXPECT_EQ(count.bytes, expectedBytes);
  ASSERT_TRUE(reader.Rewind());
  std::size_t lines = 0;
  std::size_t printableStarts = 0;
  for (ReadLine read; reader.Next(read); ++lines) {
    if (read.scan.printableStart) ++printableStarts;
    EXPECT_EQ(SerializedJobLine::ValidSeparator(read.text, read.scan), SerializedJobLine::ValidSeparator(read.text))
        << read.text;
  }
  EXPECT_EQ(lines, expected.size());
  EXPECT_GT(printableStarts, lines / 10);
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::Common
