/*
 * The base constructor checks and stores the service and name; the body then fills the base's
 * public fields, which are read when a fetch starts, so later changes can still count.
 */
#include "Sdk/Services/Ulm/RemoteConfig/UlmRemoteConfigProvider.h"

#include <utility>

namespace Qalvi::Qdk::Services::ULM {

UlmRemoteConfigProvider::UlmRemoteConfigProvider(std::shared_ptr<ULMServiceBase> ulmService,
                                                 std::optional<std::string> experimentName,
                                                 std::optional<ULMAttributes> attributes, ULMEnvironment environment)
    : UlmRemoteConfigProviderBase(std::move(ulmService), std::move(experimentName)) {
  Attributes = std::move(attributes);
  Environment = environment;
}

}  // namespace Qalvi::Qdk::Services::ULM
