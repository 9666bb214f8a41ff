#pragma once
// Compliance configurations overridden by hand, for a debug screen: each reading answers its override
// when one is set, else the wrapped configuration's.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/ULM/ULMCCPAConfig.h"
#include "Source/Framework/Services/Compliance/ULM/ULMInfraConfig.h"
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMUAConfigDebug final : public ULMUAConfig {
 public:
  // sys::ArgumentNullException ("config") for none.
  explicit ULMUAConfigDebug(std::shared_ptr<const ULMUAConfig> config);

  std::string Experiment() const override { return ExperimentOverride.value_or(config_->Experiment()); }
  std::string Variant() const override { return VariantOverride.value_or(config_->Variant()); }
  bool EnableCMPConsent() const override { return EnableCMPConsentOverride.value_or(config_->EnableCMPConsent()); }
  bool IsEEA() const override { return IsEEAOverride.value_or(config_->IsEEA()); }
  bool IsUK() const override { return IsUKOverride.value_or(config_->IsUK()); }
  bool IsSwitzerland() const override { return IsSwitzerlandOverride.value_or(config_->IsSwitzerland()); }
  bool IsGDPRUser() const override { return IsGDPRUserOverride.value_or(config_->IsGDPRUser()); }
  bool IsCCPAUser() const override { return IsCCPAUserOverride.value_or(config_->IsCCPAUser()); }
  std::optional<std::string> CCPAStatus() const override {
    return CCPAStatusOverride ? CCPAStatusOverride : config_->CCPAStatus();
  }

  std::optional<bool> EnableCMPConsentOverride;
  std::optional<bool> IsEEAOverride;
  std::optional<bool> IsUKOverride;
  std::optional<bool> IsSwitzerlandOverride;
  std::optional<bool> IsGDPRUserOverride;
  std::optional<bool> IsCCPAUserOverride;
  std::optional<std::string> CCPAStatusOverride;
  std::optional<std::string> VariantOverride;
  std::optional<std::string> ExperimentOverride;

 private:
  std::shared_ptr<const ULMUAConfig> config_;
};

class ULMCCPAConfigDebug final : public ULMCCPAConfig {
 public:
  // sys::ArgumentNullException ("config") for none.
  explicit ULMCCPAConfigDebug(std::shared_ptr<const ULMCCPAConfig> config);

  std::string Experiment() const override { return ExperimentOverride.value_or(config_->Experiment()); }
  // IsSubjectToCCPA follows the overridden variant.
  std::string Variant() const override { return VariantOverride.value_or(config_->Variant()); }

  std::optional<std::string> VariantOverride;
  std::optional<std::string> ExperimentOverride;

 private:
  std::shared_ptr<const ULMCCPAConfig> config_;
};

class ULMInfraConfigDebug final : public ULMInfraConfig {
 public:
  // sys::ArgumentNullException ("config") for none.
  explicit ULMInfraConfigDebug(std::shared_ptr<const ULMInfraConfig> config);

  std::string Experiment() const override { return ExperimentOverride.value_or(config_->Experiment()); }
  std::string Variant() const override { return VariantOverride.value_or(config_->Variant()); }
  bool UseLocalULMCacheWhenOffline() const override {
    return UseLocalULMCacheWhenOfflineOverride.value_or(config_->UseLocalULMCacheWhenOffline());
  }

  std::optional<bool> UseLocalULMCacheWhenOfflineOverride;
  std::optional<std::string> VariantOverride;
  std::optional<std::string> ExperimentOverride;

 private:
  std::shared_ptr<const ULMInfraConfig> config_;
};

}  // namespace TovelGames::Framework::Services::Compliance
