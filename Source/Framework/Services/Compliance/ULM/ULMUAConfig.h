#pragma once
// The user-acquisition compliance configuration ("all_games_ua_compliance"): the consent regime the
// player falls under and whether the consent-management platform collects GDPR consent. Decisions read
// the variables, not the variant.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Compliance/ULM/ULMDataAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMUAConfigDebug;

class ULMUAConfig : public ULMDataAbstract {
 public:
  struct Consts {
    static constexpr std::string_view VariableEnableCMPConsent = "enableCMPConsent";
    static constexpr std::string_view VariableIsEEA = "isEEA";
    static constexpr std::string_view VariableIsUK = "isUK";
    static constexpr std::string_view VariableIsSwitzerland = "isSwitzerland";
    static constexpr std::string_view VariableIsGDPRUser = "isGdprUser";
    static constexpr std::string_view VariableIsCCPAUser = "isCcpaUser";
    static constexpr std::string_view VariableCCPAStatus = "ccpaStatus";
    static constexpr std::string_view VariantHoldout = "holdout";
    static constexpr std::string_view VariantControl = "control";
    static constexpr std::string_view VariantCMPEEA = "CMP_EEA";
    static constexpr std::string_view VariantCMPUK = "CMP_UK";
    static constexpr std::string_view VariantCMPSW = "CMP_SWITZERLAND";
    static constexpr std::string_view VariantCMPCCPANotSet = "CMP_CCPA_NOT_SET";
    static constexpr std::string_view VariantCMPCCPAOptedOut = "CMP_CCPA_OPTED_OUT";
    static constexpr std::string_view VariantCMPCCPAOptedIn = "CMP_CCPA_OPTED_IN";
  };

  explicit ULMUAConfig(std::shared_ptr<const ULMAssignment> ulmAssignmentResult)
      : ULMDataAbstract(std::move(ulmAssignmentResult)) {}

  // Each false when its variable is missing or no boolean (logged as an error).
  virtual bool EnableCMPConsent() const;
  virtual bool IsEEA() const;
  virtual bool IsUK() const;
  virtual bool IsSwitzerland() const;
  virtual bool IsGDPRUser() const;
  virtual bool IsCCPAUser() const;
  // None when missing.
  virtual std::optional<std::string> CCPAStatus() const;

  std::string ToString() const override;

  // A copy of `config` with the given readings put over it (none keeps the real one);
  // sys::ArgumentNullException ("config") for none.
  static std::shared_ptr<ULMUAConfigDebug> DebugWith(
      std::shared_ptr<const ULMUAConfig> config, std::optional<bool> enableCMPConsent, std::optional<bool> isEEA,
      std::optional<bool> isUK, std::optional<bool> isSwitzerland, std::optional<bool> isGDPRUser,
      std::optional<bool> isCCPAUser, std::optional<std::string> ccpaStatus = std::nullopt,
      std::optional<std::string> variant = std::nullopt, std::optional<std::string> experiment = std::nullopt);

 protected:
  ULMUAConfig() = default;
};

}  // namespace TovelGames::Framework::Services::Compliance
