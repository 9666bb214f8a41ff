/*
 * Builds a filled language entry and refuses one without a display name or creator.
 */
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationInfo.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Compliance {

LocalizationInfo::LocalizationInfo(LocalizationNames name, std::string inString, ProviderCreator providerInstanceCreator)
    : Name(name), InString(std::move(inString)), ProviderInstanceCreator(std::move(providerInstanceCreator)), IsNotEmpty(true) {
  // The checks read the members, because the parameters have already been moved from.
  if (InString.empty()) throw sys::ArgumentNullException("inString");
  if (!ProviderInstanceCreator) throw sys::ArgumentNullException("providerInstanceCreator");
}

}  // namespace TovelGames::Framework::Services::Compliance
