#pragma once
// The CCPA configuration ("ccpa_all_games"): whether the player is subject to the CCPA, told by the
// variant.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Compliance/ULM/ULMDataAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMCCPAConfigDebug;

class ULMCCPAConfig : public ULMDataAbstract {
 public:
  struct Consts {
    static constexpr std::string_view VariantHoldout = "holdout";
    static constexpr std::string_view VariantControl = "control";
    static constexpr std::string_view VariantInCaNoStatus = "InCaNoStatus";
    static constexpr std::string_view VariantOptedOut = "OptedOut";
    static constexpr std::string_view VariantOptedIn = "OptedIn";
  };

  explicit ULMCCPAConfig(std::shared_ptr<const ULMAssignment> ulmAssignmentResult)
      : ULMDataAbstract(std::move(ulmAssignmentResult)) {}

  // The variant is "OptedIn", "OptedOut" or "InCaNoStatus".
  virtual bool IsSubjectToCCPA() const;

  // A copy of `config` with the given readings put over it (none keeps the real one);
  // sys::ArgumentNullException ("config") for none.
  static std::shared_ptr<ULMCCPAConfigDebug> DebugWith(std::shared_ptr<const ULMCCPAConfig> config,
                                                       std::optional<std::string> variant,
                                                       std::optional<std::string> experiment = std::nullopt);

 protected:
  ULMCCPAConfig() = default;
};

}  // namespace TovelGames::Framework::Services::Compliance
