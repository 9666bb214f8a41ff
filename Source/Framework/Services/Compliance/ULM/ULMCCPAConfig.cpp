#include "Source/Framework/Services/Compliance/ULM/ULMCCPAConfig.h"

namespace TovelGames::Framework::Services::Compliance {

bool ULMCCPAConfig::IsSubjectToCCPA() const {
  const std::string variant = Variant();
  return variant == Consts::VariantOptedIn || variant == Consts::VariantOptedOut ||
         variant == Consts::VariantInCaNoStatus;
}

}  // namespace TovelGames::Framework::Services::Compliance
