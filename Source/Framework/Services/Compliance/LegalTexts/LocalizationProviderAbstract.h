#pragma once
// Lookups and run-time extensions of a language table; the table itself comes from the language class.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/Compliance/LegalTexts/ILocalizationProvider.h"

namespace TovelGames::Framework::Services::Compliance {

class LocalizationProviderAbstract : public ILocalizationProvider {
 public:
  std::optional<std::string> Get(std::string_view localizationKey) const override;
  void Extend(const std::vector<LocalizationPair>& values) override;

 protected:
  // The built-in pairs.
  virtual const std::vector<LocalizationPair>& StringMap() const = 0;

 private:
  // None until the first extension.
  std::optional<std::vector<LocalizationPair>> ExtendedStringMap;
};

}  // namespace TovelGames::Framework::Services::Compliance
