#pragma once
// A string's alternative texts, in order. Up to two entries (a plural's other forms, mostly) are held
// in place, more on the heap, so that a package whose strings carry a few variations each reads
// without an allocation per string.

#include <cstdint>
#include <optional>

#include "Sdk/Localization/Package/InPlaceSequence.h"
#include "Sdk/Localization/Package/LocWords.h"

namespace Qalvi::Content::QLocalization {

struct LocVariationEntry {
  // One word per entry of the request it answers; absent counts as no entries.
  std::optional<LocWords> Attributes;
  std::int32_t StringValue = 0;

  friend bool operator==(const LocVariationEntry&, const LocVariationEntry&) = default;
};

inline constexpr char kTooManyVariations[] = "Too many variations.";

using LocVariations = InPlaceSequence<LocVariationEntry, 2, kTooManyVariations>;
extern template class InPlaceSequence<LocVariationEntry, 2, kTooManyVariations>;

}  // namespace Qalvi::Content::QLocalization
