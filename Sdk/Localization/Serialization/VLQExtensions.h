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
#include <limits>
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

  // Inline: a package is mostly these integers.
  static std::int16_t ReadVLQInt16(BinaryReader& reader) { return Narrowed<std::int16_t>(ReadSigned(reader)); }
  static std::int32_t ReadVLQInt32(BinaryReader& reader) { return Narrowed<std::int32_t>(ReadSigned(reader)); }
  static std::int64_t ReadVLQInt64(BinaryReader& reader) { return ReadSigned(reader); }
  static std::uint16_t ReadVLQUInt16(BinaryReader& reader) { return Narrowed<std::uint16_t>(ReadUnsigned(reader)); }
  static std::uint32_t ReadVLQUInt32(BinaryReader& reader) { return Narrowed<std::uint32_t>(ReadUnsigned(reader)); }
  static std::uint64_t ReadVLQUInt64(BinaryReader& reader) { return ReadUnsigned(reader); }
  // As ReadVLQInt32, at a cursor of a run of records; forced inline, so that the cursor stays in the
  // registers of the loop that reads the run.
  [[gnu::always_inline]] static std::int32_t ReadVLQInt32At(BinaryReader::Cursor& cursor) {
    // Nearly every integer lies in the window with room for its longest form: it is decoded from there
    // without a check per byte.
    if (const std::uint8_t* at = cursor.Ahead(kMaxAddingBytes)) [[likely]] {
      const std::uint8_t first = *at++;
      std::uint64_t magnitude = first & 0x3F;
      std::uint8_t byte = first;
      for (int shift = 6; (byte & kContinuation) != 0 && shift < kValueBits; shift += 7) {
        byte = *at++;
        magnitude |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      }
      cursor.Skip(at);
      if ((byte & kContinuation) != 0) [[unlikely]] magnitude = ReadGroups(cursor, magnitude, kValueBits, byte);
      return Narrowed<std::int32_t>(static_cast<std::int64_t>((first & kSign) != 0 ? ~magnitude : magnitude));
    }
    return Narrowed<std::int32_t>(ReadSigned(cursor));
  }

  // One byte 1 and the text, or one byte 0 for none; any non-zero first byte reads as a text.
  static void WriteNullableString(BinaryWriter& writer, const std::optional<std::string>& value);
  static std::optional<std::string> ReadNullableString(BinaryReader& reader);

 private:
  static constexpr std::uint8_t kContinuation = 0x80;
  static constexpr std::uint8_t kSign = 0x40;
  static constexpr int kValueBits = 64;
  // The bytes of a signed integer whose groups all add to its value: the first and nine of 7 bits.
  static constexpr std::size_t kMaxAddingBytes = 10;

  [[noreturn]] static void ThrowOverflow();

  template <class Narrow, class Wide>
  static Narrow Narrowed(Wide value) {
    if (value > static_cast<Wide>(std::numeric_limits<Narrow>::max())) ThrowOverflow();
    return static_cast<Narrow>(value);
  }

  // Adds the further 7-bit groups from bit `shift` until a byte without continuation; groups at bit 64
  // or above are read and dropped. `Bytes` is a reader or a cursor.
  template <class Bytes>
  [[gnu::always_inline]] static std::uint64_t ReadGroups(Bytes& reader, std::uint64_t value, int shift,
                                                         std::uint8_t byte) {
    while ((byte & kContinuation) != 0) {
      byte = reader.ReadByte();
      if (shift < kValueBits) {
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        shift += 7;
      }
    }
    return value;
  }

  template <class Bytes>
  [[gnu::always_inline]] static std::int64_t ReadSigned(Bytes& reader) {
    const std::uint8_t first = reader.ReadByte();
    const std::uint64_t magnitude = ReadGroups(reader, first & 0x3F, 6, first);
    return static_cast<std::int64_t>((first & kSign) != 0 ? ~magnitude : magnitude);
  }

  static std::uint64_t ReadUnsigned(BinaryReader& reader) {
    const std::uint8_t first = reader.ReadByte();
    return ReadGroups(reader, first & 0x7F, 7, first);
  }
};

}  // namespace Qalvi::Content::QLocalization
