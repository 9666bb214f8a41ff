#pragma once
// Chooses the way to the ULM service: the SDK adapter when the bool "UseQdkAdapter" of the settings
// context "QalviULM" is true, the legacy signed call otherwise. Called at a service's wake-up; the
// caller owns the adapter.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/CRM/QalviULM/Adapters/IQalviULMAdapter.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

struct QalviULMFactory {
  // The SDK adapter takes the container's IQdkService.
  static std::shared_ptr<Adapters::IQalviULMAdapter> Create(const std::string& appId, const std::string& clientId,
                                                            const std::optional<std::string>& environment = std::nullopt);
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
