#pragma once
// A language table compiled into the app: its name, its alphabet and its (key, text) pairs.

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationProviderAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class BuiltInLocalizationTable : public LocalizationProviderAbstract {
 public:
  using TextEntry = std::pair<std::string_view, std::string_view>;

  LocalizationNames Name() const final { return _name; }
  bool IsNonLatinAlphabet() const final { return _isNonLatinAlphabet; }

 protected:
  BuiltInLocalizationTable(LocalizationNames name, bool isNonLatinAlphabet, std::span<const TextEntry> texts);

  const std::vector<LocalizationPair>& StringMap() const final { return _stringMap; }

 private:
  LocalizationNames _name;
  bool _isNonLatinAlphabet;
  std::vector<LocalizationPair> _stringMap;
};

}  // namespace TovelGames::Framework::Services::Compliance
