#include "Source/Framework/Services/Compliance/ULM/ULMInfraConfig.h"

namespace TovelGames::Framework::Services::Compliance {

bool ULMInfraConfig::UseLocalULMCacheWhenOffline() const {
  return GetBool(Consts::VariableUseLocalULMCacheWhenOffline, false);
}

}  // namespace TovelGames::Framework::Services::Compliance
