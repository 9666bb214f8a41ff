#pragma once
// Makes the mediator plug-in of a mediator type for the engine-side runner's start. Main thread.

#include <memory>

#include "Sdk/Ads/Engine/IMediator.h"
#include "Sdk/Ads/Engine/QADEConstants.h"

namespace Qalvi::QADE {

class IMediatorFactory {
 public:
  virtual ~IMediatorFactory() = default;
  // None when the type has no plug-in in this program; the reason is logged.
  virtual std::shared_ptr<IMediator> create(QADEConstants::MediatorType mediatorType) = 0;
};

}  // namespace Qalvi::QADE
