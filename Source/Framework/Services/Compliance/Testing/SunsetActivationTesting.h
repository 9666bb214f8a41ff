#pragma once
// For tests only: while a scope lives, the process-wide sunset state is the scope's own, either settled
// at a chosen phase or fresh and waiting for the persistence service of a given container; the state
// that was there before comes back when the scope ends. Scopes nest; end them in reverse order.

#include <memory>

#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetState.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetStateHolder.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

class SunsetActivationTesting {
 public:
  // Settled at `state`, as if computed in this run.
  explicit SunsetActivationTesting(SunsetState state) : holder_(std::make_shared<SunsetStateHolder>()) {
    holder_->Settle(state);
    previous_ = SunsetActivation::ReplaceHolder(holder_.get());
  }

  // Not computed yet; computed when `serviceLocator` hands over a started persistence service.
  explicit SunsetActivationTesting(Core::ServiceLocator& serviceLocator)
      : holder_(std::make_shared<SunsetStateHolder>()) {
    holder_->RequestPersistencyService(serviceLocator);
    previous_ = SunsetActivation::ReplaceHolder(holder_.get());
  }

  SunsetActivationTesting(const SunsetActivationTesting&) = delete;
  SunsetActivationTesting& operator=(const SunsetActivationTesting&) = delete;
  ~SunsetActivationTesting() { SunsetActivation::ReplaceHolder(previous_); }

 private:
  std::shared_ptr<SunsetStateHolder> holder_;
  SunsetStateHolder* previous_ = nullptr;  // the process's own or an enclosing scope's, both outlive this one
};

}  // namespace TovelGames::Framework::Services::Compliance::Testing
