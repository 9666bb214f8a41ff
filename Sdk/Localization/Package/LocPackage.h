#pragma once
// The strings of one locale, as one package or the merge of several: bundles in insertion order over
// one block of NUL-terminated UTF-8 texts that every string refers to by offset. Texts are decoded
// only when read (GetString), never cached.
//
// A package owns its bundles and its block. Merging takes the strings of another package, which must
// not be used afterwards. Not thread-safe: one owner reads and merges.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/OrderedMap.h"
#include "Sdk/Localization/Package/LocBundle.h"

namespace Qalvi::Content::QLocalization {

class LocPackage {
 public:
  sys::OrderedMap<std::string, LocBundle> Bundles;
  // Absent until a text is first added, read or brought in by a merge.
  std::optional<std::vector<std::uint8_t>> StringData;

  // The text at `offset`, up to its 0 byte or the block's end, ill-formed UTF-8 read as U+FFFD.
  // IndexOutOfRangeException for an offset outside the block.
  std::string GetString(std::int32_t offset) const;
  // The same text as its bytes are stored, well-formed or not: a view into the block, valid until the
  // block next grows. IndexOutOfRangeException as for GetString.
  std::string_view StoredText(std::int32_t offset) const;

  // Appends one text and gives its offset.
  std::int32_t AddStringData(std::string_view text);
  // Appends the texts of a bundle being built, growing the block once, and writes their offsets into
  // it: `strings` are the base texts by key, `variationStrings` the texts of each key's variations in
  // order, an absent text standing for the base text. The bundle, its strings and their variation
  // arrays must exist already (KeyNotFoundException, ArgumentOutOfRangeException before anything is
  // written otherwise).
  void AddStringData(const std::string& bundleName, const sys::OrderedMap<std::string, std::string>& strings,
                     const sys::OrderedMap<std::string, std::vector<std::optional<std::string>>>& variationStrings);

  // Takes `otherPackage`'s strings into this one: a package without block adopts the other whole;
  // otherwise the other's block is appended, its offsets shifted, and its strings and notes replace
  // those of equal keys in bundles of equal names. OverflowException, changing nothing, when the
  // joined block would outgrow 32-bit offsets.
  void Merge(LocPackage&& otherPackage);
};

}  // namespace Qalvi::Content::QLocalization
