/*
 * Looks keys up in the built-in pairs and then in pairs added at run time. Extend grows the second
 * list, and Get reads both.
 */
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationProviderAbstract.h"

#include <algorithm>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// The pointer leads into the vector, so it holds only until that vector changes.
const LocalizationPair* FirstWithKey(const std::vector<LocalizationPair>& pairs, std::string_view key) {
  const auto found = std::find_if(pairs.begin(), pairs.end(), [key](const LocalizationPair& pair) { return pair.first == key; });
  return found == pairs.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> LocalizationProviderAbstract::Get(std::string_view localizationKey) const {
  // The built-in pairs are searched first, so an extension with the same key does not replace a
  // built-in text.
  if (const LocalizationPair* builtIn = FirstWithKey(StringMap(), localizationKey)) return builtIn->second;
  if (ExtendedStringMap) {
    if (const LocalizationPair* extended = FirstWithKey(*ExtendedStringMap, localizationKey)) return extended->second;
  }
  return std::nullopt;
}

void LocalizationProviderAbstract::Extend(const std::vector<LocalizationPair>& values) {
  if (values.empty()) throw sys::InvalidOperationException("Cannot extend the Localization with an empty Array.");
  if (!ExtendedStringMap) {
    ExtendedStringMap = values;
    return;
  }
  // All keys are checked before the insert, so a rejected call adds none of its pairs.
  for (const LocalizationPair& pair : values) {
    if (FirstWithKey(*ExtendedStringMap, pair.first) != nullptr) {
      throw sys::InvalidOperationException("The Localization Key '" + pair.first +
                                           "' already exists. Cannot continue to extend the Localization.");
    }
  }
  ExtendedStringMap->insert(ExtendedStringMap->end(), values.begin(), values.end());
}

}  // namespace TovelGames::Framework::Services::Compliance
