#include "Sdk/Localization/Serialization/VLQExtensions.h"

#include <limits>

#include "Base/Exception.h"

namespace Qalvi::Content::QLocalization {

namespace {

constexpr std::uint8_t kContinuation = 0x80;
constexpr std::uint8_t kSign = 0x40;
constexpr int kValueBits = 64;

[[noreturn]] void ThrowOverflow() { throw sys::OverflowException("Arithmetic operation resulted in an overflow."); }

void WriteSigned(BinaryWriter& writer, std::int64_t value) {
  std::uint64_t magnitude = value < 0 ? ~static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  auto first = static_cast<std::uint8_t>((value < 0 ? kSign : 0) | (magnitude & 0x3F));
  magnitude >>= 6;
  writer.Write(static_cast<std::uint8_t>(magnitude != 0 ? first | kContinuation : first));
  while (magnitude != 0) {
    const auto group = static_cast<std::uint8_t>(magnitude & 0x7F);
    magnitude >>= 7;
    writer.Write(static_cast<std::uint8_t>(magnitude != 0 ? group | kContinuation : group));
  }
}

// Adds the further 7-bit groups from bit `shift` until a byte without continuation; groups at bit 64
// or above are read and dropped.
std::uint64_t ReadGroups(BinaryReader& reader, std::uint64_t value, int shift, std::uint8_t byte) {
  while ((byte & kContinuation) != 0) {
    byte = reader.ReadByte();
    if (shift < kValueBits) {
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      shift += 7;
    }
  }
  return value;
}

std::int64_t ReadSigned(BinaryReader& reader) {
  const std::uint8_t first = reader.ReadByte();
  const std::uint64_t magnitude = ReadGroups(reader, first & 0x3F, 6, first);
  return static_cast<std::int64_t>((first & kSign) != 0 ? ~magnitude : magnitude);
}

std::uint64_t ReadUnsigned(BinaryReader& reader) {
  const std::uint8_t first = reader.ReadByte();
  return ReadGroups(reader, first & 0x7F, 7, first);
}

}  // namespace

void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::int16_t value) { WriteSigned(writer, value); }
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::int32_t value) { WriteSigned(writer, value); }
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::int64_t value) { WriteSigned(writer, value); }
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::uint16_t value) { writer.Write7BitEncoded(value); }
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::uint32_t value) { writer.Write7BitEncoded(value); }
void VLQExtensions::WriteVLQ(BinaryWriter& writer, std::uint64_t value) { writer.Write7BitEncoded(value); }

std::int16_t VLQExtensions::ReadVLQInt16(BinaryReader& reader) {
  const std::int64_t value = ReadSigned(reader);
  if (value > std::numeric_limits<std::int16_t>::max()) ThrowOverflow();
  return static_cast<std::int16_t>(value);
}

std::int32_t VLQExtensions::ReadVLQInt32(BinaryReader& reader) {
  const std::int64_t value = ReadSigned(reader);
  if (value > std::numeric_limits<std::int32_t>::max()) ThrowOverflow();
  return static_cast<std::int32_t>(value);
}

std::int64_t VLQExtensions::ReadVLQInt64(BinaryReader& reader) { return ReadSigned(reader); }

std::uint16_t VLQExtensions::ReadVLQUInt16(BinaryReader& reader) {
  const std::uint64_t value = ReadUnsigned(reader);
  if (value > std::numeric_limits<std::uint16_t>::max()) ThrowOverflow();
  return static_cast<std::uint16_t>(value);
}

std::uint32_t VLQExtensions::ReadVLQUInt32(BinaryReader& reader) {
  const std::uint64_t value = ReadUnsigned(reader);
  if (value > std::numeric_limits<std::uint32_t>::max()) ThrowOverflow();
  return static_cast<std::uint32_t>(value);
}

std::uint64_t VLQExtensions::ReadVLQUInt64(BinaryReader& reader) { return ReadUnsigned(reader); }

void VLQExtensions::WriteNullableString(BinaryWriter& writer, const std::optional<std::string>& value) {
  writer.Write(static_cast<std::uint8_t>(value ? 1 : 0));
  if (value) writer.WriteString(*value);
}

std::optional<std::string> VLQExtensions::ReadNullableString(BinaryReader& reader) {
  if (reader.ReadByte() == 0) return std::nullopt;
  return reader.ReadString();
}

}  // namespace Qalvi::Content::QLocalization
