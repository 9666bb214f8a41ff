#include "Sdk/Localization/Serialization/StringBinarySerializer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Base/Format.h"
#include "Sdk/Core/Storage/Profiling/StorageProfiler.h"
#include "Sdk/Localization/Serialization/VLQExtensions.h"

namespace Qalvi::Content::QLocalization {

namespace {

using Core::Util::DeserializationError;
using Core::Util::Storage::Profiling::StorageProfiler;

// The fewest bytes a record can take, which bounds how many records the rest of a stream can hold.
constexpr std::uint64_t kMinBundleBytes = 2;     // name length, string count
constexpr std::uint64_t kMinStringBytes = 6;     // key length and five integers
constexpr std::uint64_t kMinVariationBytes = 2;  // attribute count, offset
constexpr std::uint64_t kMinParameterBytes = 2;  // name length, index
constexpr std::uint64_t kMinIntegerBytes = 1;

std::int32_t ReadCount(BinaryReader& reader) { return VLQExtensions::ReadVLQInt32(reader); }
// Inline, as every read at a cursor, so that the cursor stays in registers.
[[gnu::always_inline]] inline std::int32_t ReadCount(BinaryReader::Cursor& cursor) {
  return VLQExtensions::ReadVLQInt32At(cursor);
}

// A count that must not be negative (the count of a map or of the data block), read by a reader or a
// cursor.
template <class Bytes>
std::int32_t ReadSize(Bytes& bytes, const char* what) {
  const std::int32_t count = ReadCount(bytes);
  if (count < 0) throw MalformedPackageException(sys::Format("Negative {0} {1} in the string package", what, count));
  return count;
}

// How many of `count` records to make room for: never more than the rest of the stream can hold.
template <std::uint64_t kMinRecordBytes, class Bytes>
[[gnu::always_inline]] inline std::size_t RoomFor(const Bytes& bytes, std::int32_t count) {
  const auto remaining = bytes.RemainingBytes();
  if (!remaining) return 0;
  return static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(count), *remaining / kMinRecordBytes));
}

// A map being filled in room it reserved writes each new entry to lines not touched yet: asking for the
// entry a few strings ahead lets its lines arrive while the strings before it are read.
template <class Map>
[[gnu::always_inline]] inline void PrefetchEntriesAhead(const Map& map) {
  constexpr std::size_t kEntriesAhead = 8;
  constexpr std::size_t kLineBytes = 64;
  using Entry = typename Map::Entry;
  // As an address only: past the reserved room, the prefetch asks for nothing that faults.
  const auto ahead =
      reinterpret_cast<std::uintptr_t>(map.Entries().data() + map.Size()) + kEntriesAhead * sizeof(Entry);
  for (std::size_t line = 0; line < sizeof(Entry); line += kLineBytes) {
    __builtin_prefetch(reinterpret_cast<const void*>(ahead + line), 1);
  }
}

void WriteCount(BinaryWriter& writer, std::size_t count) {
  VLQExtensions::WriteVLQ(writer, static_cast<std::int32_t>(count));
}

void WriteWords(BinaryWriter& writer, const std::optional<LocWords>& words) {
  WriteCount(writer, words ? words->size() : 0);
  if (words) {
    for (const std::int32_t word : *words) VLQExtensions::WriteVLQ(writer, word);
  }
}

// A count of 0 or less leaves the array absent.
[[gnu::always_inline]] inline void ReadWords(BinaryReader::Cursor& cursor, std::optional<LocWords>& words) {
  const std::int32_t count = ReadCount(cursor);
  if (count <= 0) return;
  words.emplace().reserve(RoomFor<kMinIntegerBytes>(cursor, count));
  for (std::int32_t i = 0; i < count; ++i) words->push_back(ReadCount(cursor));
}

// The length of the block's part that ends in a 0 byte: every text offset must lie inside it.
std::int64_t ReadableBytes(const std::vector<std::uint8_t>& block) {
  const auto lastZero = std::find(block.rbegin(), block.rend(), std::uint8_t{0});
  return lastZero == block.rend() ? 0 : static_cast<std::int64_t>(block.rend() - lastZero);
}

// Whether every text offset of the package leads to a 0 byte inside its block.
std::optional<std::string> FindBadOffset(const LocPackage& package) {
  const std::vector<std::uint8_t>& block = *package.StringData;
  const std::int64_t readable = ReadableBytes(block);
  const auto bad = [readable](std::int32_t offset) { return offset < 0 || offset >= readable; };
  for (const auto& [bundleName, bundle] : package.Bundles) {
    for (const auto& [key, string] : bundle.Strings) {
      std::optional<std::int32_t> offset;
      if (bad(string.Value)) offset = string.Value;
      if (!offset && string.Variations) {
        for (const LocVariationEntry& variation : *string.Variations) {
          if (bad(variation.StringValue)) {
            offset = variation.StringValue;
            break;
          }
        }
      }
      if (offset) {
        return sys::Format("Text offset {0} of {1}/{2} lies outside the texts of the string data block ({3} bytes)",
                           *offset, bundleName, key, block.size());
      }
    }
  }
  return std::nullopt;
}

}  // namespace

void StringBinarySerializer::Serialize(const LocPackage& inputPackage, const std::string& /*locale*/,
                                       std::ostream& outputStream, ExportVariant /*exportVariant*/) {
  BinaryWriter writer(outputStream);
  VLQExtensions::WriteVLQ(writer, Version);
  static const std::vector<std::uint8_t> kNoData;
  const std::vector<std::uint8_t>& data = inputPackage.StringData ? *inputPackage.StringData : kNoData;
  WriteCount(writer, data.size());
  writer.Write(data);
  WriteCount(writer, inputPackage.Bundles.Size());
  for (const auto& [name, bundle] : inputPackage.Bundles) {
    writer.WriteString(name);
    WriteBundle(writer, bundle);
  }
  StorageProfiler::RegisterStorageOutputTransfer({}, data.size());
}

DeserializeResult StringBinarySerializer::Deserialize(std::istream* inputStream,
                                                      const std::optional<std::string>& /*bundleName*/,
                                                      std::shared_ptr<LocPackage> locPackage,
                                                      ExportVariant /*exportVariant*/) {
  if (!inputStream) {
    return DeserializeResult::Error(DeserializationError::InvalidFormat,
                                    "StringBinarySerializer.Deserialize: null inputStream");
  }
  BinaryReader reader(*inputStream);
  auto package = std::make_shared<LocPackage>();
  OffsetRange offsets;
  try {
    const std::int32_t version = VLQExtensions::ReadVLQInt32(reader);
    StorageProfiler::RegisterStorageInputTransfer({}, reader.RemainingBytes().value_or(0));
    if (version != Version) {
      return DeserializeResult::Error(DeserializationError::WrongVersion,
                                      sys::Format("Expected locale version {0}, found {1}", Version, version));
    }
    const std::int32_t dataLength = ReadSize(reader, "data length");
    package->StringData = reader.ReadBytes(static_cast<std::size_t>(dataLength));
    const std::int32_t bundleCount = ReadSize(reader, "bundle count");
    package->Bundles.Reserve(RoomFor<kMinBundleBytes>(reader, bundleCount));
    for (std::int32_t i = 0; i < bundleCount; ++i) {
      std::string name = reader.ReadString();
      package->Bundles.Set(std::move(name), ReadLocBundle(reader, offsets));
    }
  } catch (const MalformedPackageException& malformed) {
    return DeserializeResult::Error(DeserializationError::InvalidFormat, malformed.Message());
  }
  // Only offsets outside the block ask which string holds the first of them; a string replaced by a
  // later one of its key may have held them.
  if (auto badOffset = offsets.Outside(ReadableBytes(*package->StringData)) ? FindBadOffset(*package) : std::nullopt) {
    return DeserializeResult::Error(DeserializationError::InvalidFormat, std::move(*badOffset));
  }
  if (!locPackage) return DeserializeResult::Success(std::move(package));
  locPackage->Merge(std::move(*package));
  return DeserializeResult::Success(std::move(locPackage));
}

void StringBinarySerializer::WriteBundle(BinaryWriter& writer, const LocBundle& bundle) {
  WriteCount(writer, bundle.Strings.Size());
  for (const auto& [key, string] : bundle.Strings) {
    writer.WriteString(key);
    WriteLocString(writer, string);
  }
}

void StringBinarySerializer::WriteLocString(BinaryWriter& writer, const LocString& string) {
  VLQExtensions::WriteVLQ(writer, string.Value);
  VLQExtensions::WriteVLQ(writer, string.Attributes);
  WriteWords(writer, string.ReplacementAttributes);
  WriteCount(writer, string.Variations ? string.Variations->size() : 0);
  if (string.Variations) {
    for (const LocVariationEntry& entry : *string.Variations) WriteVariationEntry(writer, entry);
  }
  WriteCount(writer, string.NamedParameters ? string.NamedParameters->Size() : 0);
  if (string.NamedParameters) {
    for (const auto& [name, index] : *string.NamedParameters) {
      writer.WriteString(name);
      VLQExtensions::WriteVLQ(writer, index);
    }
  }
}

void StringBinarySerializer::WriteVariationEntry(BinaryWriter& writer, const LocVariationEntry& entry) {
  WriteWords(writer, entry.Attributes);
  VLQExtensions::WriteVLQ(writer, entry.StringValue);
}

LocBundle StringBinarySerializer::ReadLocBundle(BinaryReader& reader) {
  OffsetRange offsets;
  return ReadLocBundle(reader, offsets);
}

LocString StringBinarySerializer::ReadLocString(BinaryReader& reader) {
  BinaryReader::Cursor cursor(reader);
  OffsetRange offsets;
  LocString string;
  ReadLocString(cursor, offsets, string);
  return string;
}

LocVariationEntry StringBinarySerializer::ReadLocVariationEntry(BinaryReader& reader) {
  BinaryReader::Cursor cursor(reader);
  OffsetRange offsets;
  LocVariationEntry entry;
  ReadLocVariationEntry(cursor, offsets, entry);
  return entry;
}

LocBundle StringBinarySerializer::ReadLocBundle(BinaryReader& reader, OffsetRange& offsets) {
  LocBundle bundle;
  BinaryReader::Cursor cursor(reader);
  const std::int32_t count = ReadSize(cursor, "string count");
  bundle.Strings.Reserve(RoomFor<kMinStringBytes>(cursor, count));
  // A string is read where it is kept; a later string of a key replaces the earlier one in its place.
  std::string keyStorage;
  for (std::int32_t i = 0; i < count; ++i) {
    PrefetchEntriesAhead(bundle.Strings);
    // The fill stays a call of its own: inlined into this loop, it took a sixth longer.
    bundle.Strings.SetFilled(cursor.ReadStringView(keyStorage), [&](LocString& string) __attribute__((noinline)) {
      ReadLocString(cursor, offsets, string);
    });
  }
  return bundle;
}

void StringBinarySerializer::ReadLocString(BinaryReader::Cursor& cursor, OffsetRange& offsets, LocString& string) {
  string.Value = ReadCount(cursor);
  offsets.Add(string.Value);
  string.Attributes = ReadCount(cursor);
  ReadWords(cursor, string.ReplacementAttributes);
  if (const std::int32_t count = ReadCount(cursor); count > 0) {
    LocVariations& variations = string.Variations.emplace();
    variations.reserve(RoomFor<kMinVariationBytes>(cursor, count));
    for (std::int32_t i = 0; i < count; ++i) ReadLocVariationEntry(cursor, offsets, variations.emplace_back());
  }
  if (const std::int32_t count = ReadCount(cursor); count > 0) {
    string.NamedParameters.emplace();
    string.NamedParameters->Reserve(RoomFor<kMinParameterBytes>(cursor, count));
    std::string nameStorage;
    for (std::int32_t i = 0; i < count; ++i) {
      std::string name(cursor.ReadStringView(nameStorage));
      string.NamedParameters->Set(std::move(name), ReadCount(cursor));
    }
  }
}

void StringBinarySerializer::ReadLocVariationEntry(BinaryReader::Cursor& cursor, OffsetRange& offsets,
                                                   LocVariationEntry& entry) {
  ReadWords(cursor, entry.Attributes);
  entry.StringValue = ReadCount(cursor);
  offsets.Add(entry.StringValue);
}

}  // namespace Qalvi::Content::QLocalization
