#include "Sdk/Ads/Engine/QADEConstants.h"

namespace Qalvi::QADE {

std::string QADEConstants::MediatorTypeExtensions::ToNativeMediatorString(MediatorType mediatorType) {
  // The native SDK knows the chartboost mediator by the name of the helium mediator.
  if (mediatorType == MediatorType::chartboost) return "helium";
  const std::string_view name = NameOf(mediatorType);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(mediatorType)) : std::string(name);
}

}  // namespace Qalvi::QADE
