#pragma once
// Reading one stored string's parts once it is found: what its text demands of each replacement slot
// and which of its variations best answers a request of attributes. Lookups and localizers share these
// rules, so that a caller holding the string asks no lookup again.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "Sdk/Localization/Attributes/LocStringAttributes.h"
#include "Sdk/Localization/Package/LocString.h"

namespace Qalvi::Content::QLocalization {

// What the text requires of replacement slot `replacementIndex`; none for a slot it names nothing for.
// Inline: asked of every slot of every message filled.
inline std::optional<LocStringAttributes> ReplacementAttributesOf(const LocString& string,
                                                                  std::int32_t replacementIndex) {
  if (!string.ReplacementAttributes || replacementIndex < 0 ||
      static_cast<std::size_t>(replacementIndex) >= string.ReplacementAttributes->size()) {
    return std::nullopt;
  }
  return LocStringAttributes((*string.ReplacementAttributes)[static_cast<std::size_t>(replacementIndex)]);
}

// The offset of the text that best answers `request`, by the rules of IStringLookup::GetBestVariation,
// whose case hand-back into `request` it performs too. A caller without a request takes the base
// text, `string.Value`: an optional span would go through memory, and reading it back stalls a call
// made for every word.
std::int32_t BestVariationOf(const LocString& string, bool ignoreCase, std::span<LocStringAttributes> request);

}  // namespace Qalvi::Content::QLocalization
