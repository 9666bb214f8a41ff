#pragma once
// The mediation network's settings, keyed by the name under which the native SDK knows the mediator.

#include <map>
#include <string>

#include "Base/Object.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/QADEConstants.h"

namespace Qalvi::QADE {

struct MediatorContext {
  using Dictionary = std::map<std::string, sys::Object>;

  MediatorContext() = default;
  // The chartboost mediator, known to the native SDK as "helium".
  explicit MediatorContext(Dictionary mediatorDictionary)
      : MediatorType(QADEConstants::MediatorType::chartboost),
        ContextDictionary{{"helium", sys::Object(std::move(mediatorDictionary))}} {}

  InitializationConfiguration::Implementation Implementation = InitializationConfiguration::Implementation::Native;
  QADEConstants::MediatorType MediatorType = QADEConstants::MediatorType::gam;
  Dictionary ContextDictionary;
};

}  // namespace Qalvi::QADE
