#pragma once
// One translatable string of a package and its alternative texts. Texts are offsets into the owning
// package's string data block (LocPackage), never separate objects; attribute words are the packed
// form of LocStringAttributes. Absent arrays and maps stay apart from empty ones in memory; the binary
// layout writes both as a count of 0 and reads them back absent.

#include <cstdint>
#include <optional>
#include <string>

#include "Base/HeapOptional.h"
#include "Base/OrderedMap.h"
#include "Sdk/Localization/Package/LocVariations.h"
#include "Sdk/Localization/Package/LocWords.h"

namespace Qalvi::Content::QLocalization {

struct LocString {
  // Provided, so that a value-initialised string (as a map makes its new entries) only takes the
  // members' defaults instead of being zeroed whole first, the arrays' unused in-place room included.
  LocString() {}

  std::int32_t Value = 0;
  std::int32_t Attributes = 0;
  // Entry i: what the text requires of replacement slot {i}.
  std::optional<LocWords> ReplacementAttributes;
  std::optional<LocVariations> Variations;
  // Names of the numbered slots, for callers that pass replacements by name; few strings have them,
  // so they are held apart.
  sys::HeapOptional<sys::OrderedMap<std::string, std::int32_t>> NamedParameters;
};

}  // namespace Qalvi::Content::QLocalization
