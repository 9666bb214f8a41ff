#pragma once
// The binary layout of a string package. Every integer is a signed VLQ (VLQExtensions), every text
// length-prefixed:
//   version (1), data length n, n bytes of NUL-terminated UTF-8 texts, bundle count, then per bundle
//   its name, string count and per string: key, text offset, attribute word, replacement attributes
//   (count, words), variations (count; per variation: attribute count, words, text offset), named
//   parameters (count; per parameter: name, slot index).
// An absent array or map is written as count 0, and a count of 0 reads back as absent. There is no
// checksum and no per-bundle length: records are read strictly in sequence.
//
// Reading refuses, as a failed result (InvalidFormat), a negative count or data length and any text
// offset that does not lead to a 0 byte inside the block, so every string of a package that loaded
// reads. A version other than 1 is a failed result (WrongVersion). Bytes that end inside a record
// raise EndOfStreamException, an integer beyond 32 bits OverflowException and a malformed text
// length FormatException; in every failure a package given for merging is left as it was. Stateless.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Base/Exception.h"
#include "Sdk/Localization/Serialization/BinaryStream.h"
#include "Sdk/Localization/Serialization/IStringPackageSerializer.h"

namespace Qalvi::Content::QLocalization {

// A record that no package can hold (a negative count); Deserialize turns it into InvalidFormat.
class MalformedPackageException : public sys::FormatException {
 public:
  using FormatException::FormatException;
  std::string TypeFullName() const override { return "Qalvi.Content.QLocalization.MalformedPackageException"; }
};

class StringBinarySerializer final : public IStringPackageSerializer {
 public:
  static constexpr std::int32_t Version = 1;

  void Serialize(const LocPackage& inputPackage, const std::string& locale, std::ostream& outputStream,
                 ExportVariant exportVariant) override;
  DeserializeResult Deserialize(std::istream* inputStream, const std::optional<std::string>& bundleName,
                                std::shared_ptr<LocPackage> locPackage, ExportVariant exportVariant) override;

  // The records in layout order. A bundle record is its string count and strings (the caller writes
  // the name before it); a string record is everything after its key.
  static void WriteBundle(BinaryWriter& writer, const LocBundle& bundle);
  static void WriteLocString(BinaryWriter& writer, const LocString& string);
  static void WriteVariationEntry(BinaryWriter& writer, const LocVariationEntry& entry);
  static LocBundle ReadLocBundle(BinaryReader& reader);
  static LocString ReadLocString(BinaryReader& reader);
  static LocVariationEntry ReadLocVariationEntry(BinaryReader& reader);

 private:
  // The lowest and highest text offsets read, so that a package whose offsets all lie inside its block
  // needs no second walk over its strings.
  struct OffsetRange {
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    void Add(std::int32_t offset) {
      lowest = std::min(lowest, offset);
      highest = std::max(highest, offset);
    }
    // Whether an offset read lies outside the first `readable` bytes; none read lies nowhere.
    bool Outside(std::int64_t readable) const { return lowest < 0 || highest >= readable; }
  };
  static LocBundle ReadLocBundle(BinaryReader& reader, OffsetRange& offsets);
  // Fills `string`, which holds nothing yet. Inline into the fill of each entry of the bundle's loop.
  [[gnu::always_inline]] static inline void ReadLocString(BinaryReader::Cursor& cursor, OffsetRange& offsets,
                                                          LocString& string);
  // Fills `entry`, which holds nothing yet.
  [[gnu::always_inline]] static inline void ReadLocVariationEntry(BinaryReader::Cursor& cursor, OffsetRange& offsets,
                                                                  LocVariationEntry& entry);
};

}  // namespace Qalvi::Content::QLocalization
