#pragma once
// One language of the compliance texts: its name, display name and how to make its table.

#include <functional>
#include <memory>
#include <string>

#include "Source/Framework/Services/Compliance/LegalTexts/ILocalizationProvider.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationNames.h"

namespace TovelGames::Framework::Services::Compliance {

struct LocalizationInfo {
  using ProviderCreator = std::function<std::unique_ptr<ILocalizationProvider>()>;

  // The empty value: no entry.
  LocalizationInfo() = default;
  // sys::ArgumentNullException naming inString or providerInstanceCreator when one is missing.
  LocalizationInfo(LocalizationNames name, std::string inString, ProviderCreator providerInstanceCreator);

  LocalizationNames Name = LocalizationNames::EN;
  // Display name used in messages.
  std::string InString;
  ProviderCreator ProviderInstanceCreator;
  bool IsNotEmpty = false;
};

}  // namespace TovelGames::Framework::Services::Compliance
