/*
 * Copies the given key and text views into owned strings in their original order, so the table
 * does not depend on the caller's span after construction.
 */
#include "Source/Framework/Services/Compliance/LegalTexts/BuiltInLocalizationTable.h"

namespace TovelGames::Framework::Services::Compliance {

BuiltInLocalizationTable::BuiltInLocalizationTable(LocalizationNames name, bool isNonLatinAlphabet,
                                                   std::span<const TextEntry> texts)
    : _name(name), _isNonLatinAlphabet(isNonLatinAlphabet) {
  _stringMap.reserve(texts.size());
  for (const auto& [key, text] : texts) _stringMap.emplace_back(key, text);
}

}  // namespace TovelGames::Framework::Services::Compliance
