/*
 * Checks the compressed text form from both sides: what CompressGzip writes is taken apart into
 * length and member, and DecompressGzip must restore the text or refuse it. The helpers rebuild
 * payloads from chosen lengths and members, so a test can damage one part and keep the rest valid.
 */
#include <gtest/gtest.h>

#include "Base/Base64.h"
#include "Base/Exception.h"
#include "Source/Framework/Core/Compression/CompressUtils.h"

namespace TovelGames::Framework::Core::Compression {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian like the real field: LengthOf(17) is 11 00 00 00 in hexadecimal.
Bytes LengthOf(std::uint32_t n) {
  return {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n >> 16),
          static_cast<std::uint8_t>(n >> 24)};
}

// The gzip member of a compressed text.
Bytes MemberOf(const std::string& compressed) {
  const Bytes payload = sys::FromBase64(compressed);
  return Bytes(payload.begin() + 4, payload.end());
}

std::string Payload(const Bytes& length, const Bytes& member) {
  Bytes payload = length;
  payload.insert(payload.end(), member.begin(), member.end());
  return sys::ToBase64(payload);
}

TEST(CompressUtils, TheEmptyTextIsAZeroLengthAndAnEmptyGzipMember) {
  const std::string compressed = CompressUtils::CompressGzip("");
  const Bytes payload = sys::FromBase64(compressed);
  ASSERT_GE(payload.size(), 4u + 18u);  // gzip header and trailer
  EXPECT_EQ(Bytes(payload.begin(), payload.begin() + 4), LengthOf(0));
  EXPECT_EQ(payload[4], 0x1f);  // the gzip magic
  EXPECT_EQ(payload[5], 0x8b);
  EXPECT_EQ(CompressUtils::DecompressGzip(compressed), "");
}

TEST(CompressUtils, TextRoundTripsAndItsLengthCountsUtf8Bytes) {
  // The second text is 12 bytes for 7 characters. Its literal is split so that the e is not read
  // as part of the hex escape. The megabyte of x outgrows the first 64 KiB output buffer, and the
  // last text gives its size because it starts with a zero byte.
  const std::string texts[] = {"hello", "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80", std::string(1 << 20, 'x'),
                               std::string("\0binary\xFF", 8)};
  for (const std::string& text : texts) {
    const std::string compressed = CompressUtils::CompressGzip(text);
    const Bytes payload = sys::FromBase64(compressed);
    EXPECT_EQ(Bytes(payload.begin(), payload.begin() + 4), LengthOf(static_cast<std::uint32_t>(text.size())));
    EXPECT_EQ(CompressUtils::DecompressGzip(compressed), text);
  }
}

// Made with the gzip command line: (printf '\x05\0\0\0'; printf hello | gzip -n) | base64 -w0
TEST(CompressUtils, ReadsWhatTheGzipToolWrites) {
  EXPECT_EQ(CompressUtils::DecompressGzip("BQAAAB+LCAAAAAAAAAPLSM3JyQcAhqYQNgUAAAA="), "hello");
  EXPECT_EQ(CompressUtils::DecompressGzip("AAAAAB+LCAAAAAAAAAMDAAAAAAAAAAAA"), "");
}

TEST(CompressUtils, HostileOrDamagedInputIsAFormatError) {
  // 17 bytes, the length that the cases below record when only the member is at fault.
  const Bytes hello = MemberOf(CompressUtils::CompressGzip("hello hello hello"));
  Bytes flipped = hello;
  // Past the 10-byte header, so this hits the deflate data itself.
  flipped[12] ^= 0xFF;
  Bytes badChecksum = hello;
  // The trailer is four CRC bytes, then four size bytes; the sixth from the end is inside the CRC.
  badChecksum[badChecksum.size() - 6] ^= 0x01;
  // Cuts the size field and the last CRC byte, leaving the deflate data whole.
  const Bytes truncated(hello.begin(), hello.end() - 5);
  Bytes twoMembers = hello;
  twoMembers.insert(twoMembers.end(), hello.begin(), hello.end());
  const std::string cases[] = {
      "not base64",
      sys::ToBase64(Bytes{1, 0, 0}),                // too short for its length
      Payload({0xFF, 0xFF, 0xFF, 0xFF}, hello),     // negative length
      Payload(LengthOf(17), flipped),
      Payload(LengthOf(17), badChecksum),
      Payload(LengthOf(17), truncated),
      Payload(LengthOf(17), twoMembers),
      Payload(LengthOf(17), {}),
      Payload(LengthOf(16), hello),                 // more content than recorded
      Payload(LengthOf(18), hello),                 // less content than recorded
      Payload(LengthOf(0x7FFFFFFF), hello),         // a huge claim is not allocated up front
      Payload(LengthOf(5), Bytes{'h', 'e', 'l', 'l', 'o'}),
  };
  for (const std::string& compressed : cases) {
    EXPECT_THROW(CompressUtils::DecompressGzip(compressed), sys::FormatException) << compressed;
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Compression
