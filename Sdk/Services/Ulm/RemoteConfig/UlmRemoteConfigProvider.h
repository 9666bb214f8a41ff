#pragma once
// The experiment's variables themselves as the configuration; none after a failed fetch.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Services/Ulm/RemoteConfig/UlmRemoteConfigProviderBase.h"

namespace Qalvi::Qdk::Services::ULM {

class UlmRemoteConfigProvider final : public UlmRemoteConfigProviderBase<std::optional<ULMVariables>> {
 public:
  UlmRemoteConfigProvider(std::shared_ptr<ULMServiceBase> ulmService, std::optional<std::string> experimentName,
                          std::optional<ULMAttributes> attributes, ULMEnvironment environment);

 protected:
  std::optional<ULMVariables> ParseVariables(const ULMVariables& variables) override { return variables; }
};

}  // namespace Qalvi::Qdk::Services::ULM
