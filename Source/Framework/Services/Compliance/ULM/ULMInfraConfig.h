#pragma once
// The infrastructure configuration ("all_tovel_infra_clientops"): whether the experiment assignments may
// be kept on the device for offline starts.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Compliance/ULM/ULMDataAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMInfraConfigDebug;

class ULMInfraConfig : public ULMDataAbstract {
 public:
  struct Consts {
    static constexpr std::string_view VariantHoldout = "holdout";
    static constexpr std::string_view VariantControl = "control";
    static constexpr std::string_view VariantOptimized = "Optimized";
    static constexpr std::string_view VariableUseLocalULMCacheWhenOffline = "use_local_ulm_cache_when_offline";
  };

  explicit ULMInfraConfig(std::shared_ptr<const ULMAssignment> ulmAssignmentResult)
      : ULMDataAbstract(std::move(ulmAssignmentResult)) {}

  bool IsOptimized() const { return Variant() == Consts::VariantOptimized; }
  virtual bool UseLocalULMCacheWhenOffline() const;

  // A copy of `config` with the given readings put over it (none keeps the real one);
  // sys::ArgumentNullException ("config") for none.
  static std::shared_ptr<ULMInfraConfigDebug> DebugWith(std::shared_ptr<const ULMInfraConfig> config,
                                                         std::optional<bool> useLocalULMCacheWhenOffline,
                                                         std::optional<std::string> variant = std::nullopt,
                                                         std::optional<std::string> experiment = std::nullopt);

 protected:
  ULMInfraConfig() = default;
};

}  // namespace TovelGames::Framework::Services::Compliance
