#include "Source/Framework/Services/Compliance/ULM/ULMConfigDebug.h"

#include <utility>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

template <class T>
std::shared_ptr<const T> Required(std::shared_ptr<const T> config) {
  if (!config) throw sys::ArgumentNullException("config");
  return config;
}

}  // namespace

ULMUAConfigDebug::ULMUAConfigDebug(std::shared_ptr<const ULMUAConfig> config) : config_(Required(std::move(config))) {}

ULMCCPAConfigDebug::ULMCCPAConfigDebug(std::shared_ptr<const ULMCCPAConfig> config)
    : config_(Required(std::move(config))) {}

ULMInfraConfigDebug::ULMInfraConfigDebug(std::shared_ptr<const ULMInfraConfig> config)
    : config_(Required(std::move(config))) {}

std::shared_ptr<ULMUAConfigDebug> ULMUAConfig::DebugWith(std::shared_ptr<const ULMUAConfig> config,
                                                         std::optional<bool> enableCMPConsent, std::optional<bool> isEEA,
                                                         std::optional<bool> isUK, std::optional<bool> isSwitzerland,
                                                         std::optional<bool> isGDPRUser, std::optional<bool> isCCPAUser,
                                                         std::optional<std::string> ccpaStatus,
                                                         std::optional<std::string> variant,
                                                         std::optional<std::string> experiment) {
  auto debug = std::make_shared<ULMUAConfigDebug>(std::move(config));
  debug->EnableCMPConsentOverride = enableCMPConsent;
  debug->IsEEAOverride = isEEA;
  debug->IsUKOverride = isUK;
  debug->IsSwitzerlandOverride = isSwitzerland;
  debug->IsGDPRUserOverride = isGDPRUser;
  debug->IsCCPAUserOverride = isCCPAUser;
  debug->CCPAStatusOverride = std::move(ccpaStatus);
  debug->VariantOverride = std::move(variant);
  debug->ExperimentOverride = std::move(experiment);
  return debug;
}

std::shared_ptr<ULMCCPAConfigDebug> ULMCCPAConfig::DebugWith(std::shared_ptr<const ULMCCPAConfig> config,
                                                             std::optional<std::string> variant,
                                                             std::optional<std::string> experiment) {
  auto debug = std::make_shared<ULMCCPAConfigDebug>(std::move(config));
  debug->VariantOverride = std::move(variant);
  debug->ExperimentOverride = std::move(experiment);
  return debug;
}

std::shared_ptr<ULMInfraConfigDebug> ULMInfraConfig::DebugWith(std::shared_ptr<const ULMInfraConfig> config,
                                                               std::optional<bool> useLocalULMCacheWhenOffline,
                                                               std::optional<std::string> variant,
                                                               std::optional<std::string> experiment) {
  auto debug = std::make_shared<ULMInfraConfigDebug>(std::move(config));
  debug->UseLocalULMCacheWhenOfflineOverride = useLocalULMCacheWhenOffline;
  debug->VariantOverride = std::move(variant);
  debug->ExperimentOverride = std::move(experiment);
  return debug;
}

}  // namespace TovelGames::Framework::Services::Compliance
