/*
 * Checks the variable-length integer format, the strings built on it, and the binary reader and
 * writer beneath. Expected bytes are written as hexadecimal text and compared in both directions,
 * so a change to the stored layout fails here even if writing and reading still agree with each
 * other. The last part checks how far the reader advances its stream.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Sdk/Core/FileSystem/IOExceptions.h"
#include "Sdk/Localization/Serialization/VLQExtensions.h"
#include "Sdk/Localization/tests/TestBytes.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Testing::Bytes;
using Testing::Hex;

// The type of the value selects the WriteVLQ overload, so callers cast to choose a width. The text
// is taken while the writer is still alive, so the writer must not hold bytes back.
template <class T>
std::string Written(T value) {
  std::ostringstream stream;
  BinaryWriter writer(stream);
  VLQExtensions::WriteVLQ(writer, value);
  return stream.str();
}

// Each call gets a fresh stream and reader, and the callback may be a library function or a
// lambda.
template <class Read>
auto ReadFrom(const std::string& bytes, Read read) {
  std::istringstream stream(bytes);
  BinaryReader reader(stream);
  return read(reader);
}

// The first byte holds a continue bit (80), a sign bit (40) and six value bits; later bytes hold
// seven. 100 is 36 + 1 * 64, giving A4 01. Negative values store their complement: -65 becomes 64
// with the sign bit, giving C0 01. Both widths must write the same bytes.
TEST(VLQExtensions, SignedFormWritesAndReadsTheLayoutsExamples) {
  const struct {
    std::int64_t value;
    const char* bytes;
  } cases[] = {
      {0, "00"},          {1, "01"},           {63, "3F"},      {64, "80 01"},
      {100, "A4 01"},     {8191, "BF 7F"},     {8192, "80 80 01"}, {-1, "40"},
      {-64, "7F"},        {-65, "C0 01"},      {2147483647, "BF FF FF FF 0F"}, {-2147483648, "FF FF FF FF 0F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(Written(static_cast<std::int32_t>(c.value))), c.bytes) << c.value;
    EXPECT_EQ(Hex(Written(c.value)), c.bytes) << c.value;
    EXPECT_EQ(ReadFrom(Bytes(c.bytes), VLQExtensions::ReadVLQInt32), c.value) << c.bytes;
    EXPECT_EQ(ReadFrom(Bytes(c.bytes), VLQExtensions::ReadVLQInt64), c.value) << c.bytes;
  }
  EXPECT_EQ(Hex(Written(std::int16_t{-32768})), "FF FF 03");
  EXPECT_EQ(ReadFrom(Bytes("FF FF 03"), VLQExtensions::ReadVLQInt16), -32768);
}

// Without a sign bit each byte holds seven value bits, lowest first: 300 is 44 + 2 * 128, giving
// AC 02. Values stop at 65535 so that the 16-bit casts lose nothing.
TEST(VLQExtensions, UnsignedFormWritesAndReadsPlainGroups) {
  const struct {
    std::uint64_t value;
    const char* bytes;
  } cases[] = {{0, "00"}, {127, "7F"}, {128, "80 01"}, {300, "AC 02"}, {65535, "FF FF 03"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(Written(static_cast<std::uint32_t>(c.value))), c.bytes) << c.value;
    EXPECT_EQ(Hex(Written(static_cast<std::uint16_t>(c.value))), c.bytes) << c.value;
    EXPECT_EQ(ReadFrom(Bytes(c.bytes), VLQExtensions::ReadVLQUInt16), c.value) << c.bytes;
    EXPECT_EQ(ReadFrom(Bytes(c.bytes), VLQExtensions::ReadVLQUInt64), c.value) << c.bytes;
  }
}

TEST(VLQExtensions, NarrowingReadersRefuseValuesAboveTheirMaximum) {
  EXPECT_THROW(ReadFrom(Bytes("80 80 80 80 10"), VLQExtensions::ReadVLQInt32), sys::OverflowException);  // 2^31
  // The same bytes mean different numbers in the two forms: the 4 is shifted by 13 bits in the
  // signed form and by 14 in the unsigned one. Each result is one above its type's maximum.
  EXPECT_THROW(ReadFrom(Bytes("80 80 04"), VLQExtensions::ReadVLQInt16), sys::OverflowException);        // 32768
  EXPECT_THROW(ReadFrom(Bytes("80 80 04"), VLQExtensions::ReadVLQUInt16), sys::OverflowException);       // 65536
  EXPECT_THROW(ReadFrom(Bytes("80 80 80 80 10"), VLQExtensions::ReadVLQUInt32), sys::OverflowException); // 2^32
  EXPECT_EQ(ReadFrom(Bytes("FF FF FF FF 0F"), VLQExtensions::ReadVLQUInt32), 4294967295u);
  // Below the minimum only the low bits stay: -2^31 - 1 reads as 2^31 - 1.
  EXPECT_EQ(ReadFrom(Bytes("C0 80 80 80 10"), VLQExtensions::ReadVLQInt32), 2147483647);
}

// Extra groups must be skipped, since shifting a 64-bit value by 64 or more is undefined in C++.
// The sign comes from the first byte, so C0 still gives -1.
TEST(VLQExtensions, GroupsBeyondSixtyFourBitsAddNothing) {
  // A 1 in the twelfth byte lies above bit 64 in both forms.
  const std::string tenEmptyGroups = " 80 80 80 80 80 80 80 80 80 80";
  EXPECT_EQ(ReadFrom(Bytes("80" + tenEmptyGroups + " 01"), VLQExtensions::ReadVLQInt64), 0);
  EXPECT_EQ(ReadFrom(Bytes("C0" + tenEmptyGroups + " 01"), VLQExtensions::ReadVLQInt64), -1);
  EXPECT_EQ(ReadFrom(Bytes("80" + tenEmptyGroups + " 01"), VLQExtensions::ReadVLQUInt64), 0u);
  EXPECT_EQ(ReadFrom(Bytes("FF FF FF FF FF FF FF FF FF FF FF 7F"), VLQExtensions::ReadVLQUInt64),
            std::numeric_limits<std::uint64_t>::max());
  // Both bytes have the continue bit set, so the reader wants a third and hits the end.
  EXPECT_THROW(ReadFrom(Bytes("80 80"), VLQExtensions::ReadVLQInt64), Core::Util::EndOfStreamException);
}

TEST(VLQExtensions, RandomValuesRoundTripInBothForms) {
  // The fixed seed makes every run test the same values.
  std::mt19937_64 random(20240101);
  for (int i = 0; i < 2000; ++i) {
    // The random shift spreads values over all bit lengths; without it nearly all would need the
    // longest form. Taking the complement below makes small negatives as well, such as -6 from 5.
    const std::uint64_t bits = random() >> (random() % 64);
    const auto value = static_cast<std::int64_t>(random() % 2 ? bits : ~bits);
    const std::string signedBytes = Written(value);
    // Nine bytes carry 6 + 8 * 7 = 62 bits, one short of the 63 a signed value can need, so ten is
    // the limit.
    EXPECT_LE(signedBytes.size(), 10u);
    EXPECT_EQ(ReadFrom(signedBytes, VLQExtensions::ReadVLQInt64), value);
    EXPECT_EQ(ReadFrom(Written(bits), VLQExtensions::ReadVLQUInt64), bits);
  }
}

TEST(VLQExtensions, NullableAndLengthPrefixedTexts) {
  std::ostringstream stream;
  BinaryWriter writer(stream);
  VLQExtensions::WriteNullableString(writer, std::nullopt);
  VLQExtensions::WriteNullableString(writer, std::string("h\xC3\xA9"));
  VLQExtensions::WriteNullableString(writer, std::string(200, 'x'));
  EXPECT_EQ(Hex(stream.str().substr(0, 7)), "00 01 03 68 C3 A9 01");
  EXPECT_EQ(Hex(stream.str().substr(7, 2)), "C8 01");  // 200 in two groups

  std::istringstream input(stream.str() + Bytes("07 02 41 FF"));
  BinaryReader reader(input);
  EXPECT_EQ(VLQExtensions::ReadNullableString(reader), std::nullopt);
  EXPECT_EQ(VLQExtensions::ReadNullableString(reader), "h\xC3\xA9");
  EXPECT_EQ(VLQExtensions::ReadNullableString(reader), std::string(200, 'x'));
  // The invalid byte is replaced by U+FFFD, which takes three bytes, so the result is longer than
  // the stored length of 2.
  EXPECT_EQ(VLQExtensions::ReadNullableString(reader), "A\xEF\xBF\xBD");  // any non-zero flag; FF is no UTF-8

  const struct {
    const char* bytes;
    const char* why;
  } malformed[] = {{"80 80 80 80 80 01", "six length bytes"}, {"80 80 80 80 08", "a length of 2^31"}};
  for (const auto& m : malformed) {
    EXPECT_THROW(ReadFrom(Bytes(m.bytes), [](BinaryReader& r) { return r.ReadString(); }), sys::FormatException)
        << m.why;
  }
  // A length far beyond the stream costs no memory the stream does not hold: the text is cut short.
  EXPECT_THROW(ReadFrom(Bytes("FF FF FF FF 07 41"), [](BinaryReader& r) { return r.ReadString(); }),
               Core::Util::EndOfStreamException);
}

// A stream that cannot seek: the reader may take no byte ahead of what it reads.
class ForwardOnlyBuffer : public std::streambuf {
 public:
  explicit ForwardOnlyBuffer(std::string bytes) : bytes_(std::move(bytes)) {
    // The whole text is the read area, and the base class's seek functions, left as they are,
    // report failure.
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
  }

 private:
  std::string bytes_;
};

TEST(BinaryReader, LeavesTheStreamJustAfterTheLastByteItRead) {
  const std::string bytes = Bytes("A4 01 03 61 62 63 7F 2A");
  std::istringstream seekable(bytes);
  ForwardOnlyBuffer forwardOnly(bytes);
  std::istream forwardOnlyStream(&forwardOnly);
  for (std::istream* stream : {static_cast<std::istream*>(&seekable), &forwardOnlyStream}) {
    {
      // The inner block ends the reader before the stream is checked, so the position must be
      // right once the reader is gone. It takes A4 01, the text and 7F, leaving 2A as the next
      // byte.
      BinaryReader reader(*stream);
      EXPECT_EQ(VLQExtensions::ReadVLQInt32(reader), 100);
      EXPECT_EQ(reader.ReadString(), "abc");
      EXPECT_EQ(reader.ReadByte(), 0x7F);
    }
    EXPECT_EQ(stream->get(), 0x2A);
    EXPECT_EQ(stream->get(), std::char_traits<char>::eof());
  }
  // Texts and blocks longer than what the reader takes at a time arrive whole.
  const std::string longText(10000, 'q');
  std::ostringstream written;
  BinaryWriter writer(written);
  writer.WriteString(longText);
  writer.Write(std::uint8_t{5});
  std::istringstream input(written.str());
  BinaryReader reader(input);
  EXPECT_EQ(reader.ReadString(), longText);
  EXPECT_EQ(reader.RemainingBytes(), 1u);
  // Asking for 4 bytes when one is left returns that one, whereas ReadByte at the end throws.
  EXPECT_EQ(reader.ReadBytes(4), std::vector<std::uint8_t>{5});
  EXPECT_EQ(reader.RemainingBytes(), 0u);
  EXPECT_THROW(reader.ReadByte(), Core::Util::EndOfStreamException);
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
