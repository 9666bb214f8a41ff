/*
 * Writes the package integers and optional texts; the matching integer readers sit inline in the
 * header. Signed widths widen to 64 bits and share one encoder, while unsigned widths go to the
 * writer's 7-bit form, so a value must be read back in the form it was written.
 */
#include "Sdk/Localization/Serialization/VLQExtensions.h"

#include "Base/Exception.h"

namespace Qalvi::Content::QLocalization {

namespace {

void WriteSigned(BinaryWriter& writer, std::int64_t value) {
  constexpr std::uint8_t kContinuation = 0x80;
  constexpr std::uint8_t kSign = 0x40;
  // Complementing rather than negating keeps the lowest 64-bit value in range.
  std::uint64_t magnitude = value < 0 ? ~static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  auto first = static_cast<std::uint8_t>((value < 0 ? kSign : 0) | (magnitude & 0x3F));
  magnitude >>= 6;
  // The shift comes first, so that this byte knows whether another follows: 300 leaves 44 here and
  // 4 above it, giving AC 04.
  writer.Write(static_cast<std::uint8_t>(magnitude != 0 ? first | kContinuation : first));
  while (magnitude != 0) {
    const auto group = static_cast<std::uint8_t>(magnitude & 0x7F);
    magnitude >>= 7;
    writer.Write(static_cast<std::uint8_t>(magnitude != 0 ? group | kContinuation : group));
  }
}

}  // namespace

void VLQExtensions::ThrowOverflow() { throw sys::OverflowException("Arithmetic operation resulted in an overflow."); }

void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::int16_t value) { WriteSigned(writer, value); }
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::int32_t value) { WriteSigned(writer, value); }
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::int64_t value) { WriteSigned(writer, value); }
// There is no sign bit here: 300 becomes AC 02, which a signed reader would take for 172.
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::uint16_t value) { writer.Write7BitEncoded(value); }
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::uint32_t value) { writer.Write7BitEncoded(value); }
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::uint64_t value) { writer.Write7BitEncoded(value); }

// The leading byte keeps an empty text apart from none.
void VLQExtensions::WriteNullableString(BinaryWriter& writer, const std::optional<std::string>& value) {
  writer.Write(static_cast<std::uint8_t>(value ? 1 : 0));
  if (value) writer.WriteString(*value);
}

std::optional<std::string> VLQExtensions::ReadNullableString(BinaryReader& reader) {
  if (reader.ReadByte() == 0) return std::nullopt;
  return reader.ReadString();
}

}  // namespace Qalvi::Content::QLocalization
