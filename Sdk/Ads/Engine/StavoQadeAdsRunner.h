#pragma once
// The engine-side ad runner's class-wide state, which outlives its runs and which the engine's own code
// reads: the mediator plug-in of the last start and the mediator text every report and the device
// information carry. Main thread only.

#include <memory>
#include <string>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/IMediator.h"

namespace Qalvi::QADE {

class StavoQadeAdsRunner : public AdsRunnerBase {
 public:
  // The plug-in the last start made; none until then.
  static inline std::shared_ptr<IMediator> AdMediator;

  // The plug-in's own text when there is one; otherwise the name of the mediator type numbered as the
  // runner base's default mediator (so the default helium, 1, reads "chartboost"). Never fails.
  static std::string MediatorString();
};

}  // namespace Qalvi::QADE
