#pragma once
// The product's mediator factory: only chartboost has a plug-in, the class below resolved through the
// program's type registry (the product registers none; a program that links a plug-in registers it
// under this name). Main thread.

#include <memory>
#include <string_view>

#include "Sdk/Ads/Engine/IMediatorFactory.h"

namespace Qalvi::QADE {

class MediatorFactory final : public IMediatorFactory {
 public:
  static constexpr std::string_view CHARTBOOST_MEDIATOR_CLASS = "Qalvi.Ads.Chartboost.Mediator.ChartBoostMediator";

  // Errors "mediator class <class> not found" when the chartboost class is missing, and
  // "mediator class <type> not supported" for every other type.
  std::shared_ptr<IMediator> create(QADEConstants::MediatorType mediatorType) override;
};

}  // namespace Qalvi::QADE
