#pragma once
// The variable-length integers of the string packages, in two forms.
//
// Signed: the first byte holds a continuation bit (7), the sign (6) and the low 6 bits of the
// magnitude; each further byte 7 more bits, lowest first, bit 7 telling whether another follows. A
// negative value is stored as the complement of its magnitude (-1 as 0), so 0 is 00, 64 is 80 01 and
// -65 is C0 01.
// Unsigned: plain 7-bit groups, lowest first, bit 7 the continuation: 300 is AC 02.
//
// Readers take bytes until one without continuation; groups beyond bit 63 add nothing. The narrowing
// readers raise OverflowException above their type's maximum; the signed ones let a value below the
// minimum keep its low bits, as packages from the original tools expect.

#include <cstdint>
#include <optional>
#include <string>

#include "Sdk/Localization/Serialization/BinaryStream.h"

namespace Qalvi::Content::QLocalization {

class VLQExtensions {
 public:
  static void WriteVLQ(BinaryWriter& writer, std::int16_t value);
  static void WriteVLQ(BinaryWriter& writer, std::int32_t value);
  static void WriteVLQ(BinaryWriter& writer, std::int64_t value);
  static void WriteVLQ(BinaryWriter& writer, std::uint16_t value);
  static void WriteVLQ(BinaryWriter& writer, std::uint32_t value);
  static void WriteVLQ(BinaryWriter& writer, std::uint64_t value);

  static std::int16_t ReadVLQInt16(BinaryReader& reader);
  static std::int32_t ReadVLQInt32(BinaryReader& reader);
  static std::int64_t ReadVLQInt64(BinaryReader& reader);
  static std::uint16_t ReadVLQUInt16(BinaryReader& reader);
  static std::uint32_t ReadVLQUInt32(BinaryReader& reader);
  static std::uint64_t ReadVLQUInt64(BinaryReader& reader);

  // One byte 1 and the text, or one byte 0 for none; any non-zero first byte reads as a text.
  static void WriteNullableString(BinaryWriter& writer, const std::optional<std::string>& value);
  static std::optional<std::string> ReadNullableString(BinaryReader& reader);
};

}  // namespace Qalvi::Content::QLocalization
