#pragma once
// Experiment attributes handed to the engine.

#include <string>

#include "Base/OrderedMap.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"

namespace Qalvi::QADE {

struct ULMContext {
  InitializationConfiguration::Implementation Implementation = InitializationConfiguration::Implementation::Native;
  sys::OrderedMap<std::string, std::string> Attributes;

  void AddAttribute(std::string key, std::string value) { Attributes.Set(std::move(key), std::move(value)); }
};

}  // namespace Qalvi::QADE
