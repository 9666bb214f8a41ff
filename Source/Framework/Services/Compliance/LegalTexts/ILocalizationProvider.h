#pragma once
// One language's compliance texts by key.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationNames.h"

namespace TovelGames::Framework::Services::Compliance {

// A key and its text.
using LocalizationPair = std::pair<std::string, std::string>;

class ILocalizationProvider {
 public:
  virtual ~ILocalizationProvider() = default;

  virtual LocalizationNames Name() const = 0;
  virtual bool IsNonLatinAlphabet() const = 0;
  // The text of the first pair with the key (case-sensitive), built-in pairs before extensions; none
  // when neither holds it.
  virtual std::optional<std::string> Get(std::string_view localizationKey) const = 0;
  // Appends extension pairs. sys::InvalidOperationException for an empty list, or when a key is
  // already an extension (then nothing is added).
  virtual void Extend(const std::vector<LocalizationPair>& values) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
