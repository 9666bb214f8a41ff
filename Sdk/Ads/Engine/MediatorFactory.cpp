#include "Sdk/Ads/Engine/MediatorFactory.h"

#include <string>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ReflectionHelper.h"

namespace Qalvi::QADE {

std::shared_ptr<IMediator> MediatorFactory::create(QADEConstants::MediatorType mediatorType) {
  if (mediatorType != QADEConstants::MediatorType::chartboost) {
    AdLogger::Error("mediator class " + std::string(NameOf(mediatorType)) + " not supported");
    return nullptr;
  }
  std::shared_ptr<IMediator> mediator;
  if (!Util::ReflectionHelper::TryResolve(std::string(CHARTBOOST_MEDIATOR_CLASS), mediator)) {
    AdLogger::Error("mediator class " + std::string(CHARTBOOST_MEDIATOR_CLASS) + " not found");
    return nullptr;
  }
  return mediator;
}

}  // namespace Qalvi::QADE
