#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"

#include "Sdk/Ads/Engine/QADEConstants.h"

namespace Qalvi::QADE {

std::string StavoQadeAdsRunner::MediatorString() {
  if (AdMediator) return AdMediator->ToString();
  return std::string(NameOf(static_cast<QADEConstants::MediatorType>(DefaultMediatorType)));
}

}  // namespace Qalvi::QADE
