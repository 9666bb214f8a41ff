/*
 * Runs a scripted start through one pending completion source. InitializeAsync opens it and hands
 * out its task; Finish settles it, at once or, when answers are held, on a call to Answer. After a
 * success further starts are refused until Reset; a failure allows another.
 */
#include "Engine/GamingServices/StavoServices.h"

#include <stdexcept>
#include <utility>

namespace stavo {

StavoServices& StavoServices::Instance() {
  static StavoServices services;
  return services;
}

sys::Task<> StavoServices::InitializeAsync(InitializationOptions options) {
  // Tested before the state, so a scripted throw fires, and is used up, even when already
  // initialised.
  if (auto message = std::exchange(throwOnStart_, std::nullopt)) throw std::runtime_error(*message);
  if (state_ != ServicesInitializationState::Uninitialized) {
    return sys::Task<>::FromException(
        std::make_exception_ptr(std::logic_error("The gaming services are already initialised or initialising.")));
  }
  environments_.push_back(std::move(options.environmentName));
  state_ = ServicesInitializationState::Initializing;
  pending_.emplace();
  sys::Task<> started = pending_->GetTask();
  if (!holdAnswers_) Finish(true);
  return started;
}

bool StavoServices::Answer(bool success) {
  if (!pending_) return false;
  Finish(success);
  return true;
}

void StavoServices::Finish(bool success) {
  // With two failures left, two starts fail even under Answer(true); the third can succeed.
  if (failuresLeft_ > 0) {
    --failuresLeft_;
    success = false;
  }
  sys::TaskCompletionSource<> source = *pending_;
  // Cleared before the task completes, so code run by the completion can already start again after
  // a failure.
  pending_.reset();
  state_ = success ? ServicesInitializationState::Initialized : ServicesInitializationState::Uninitialized;
  if (success) {
    source.SetResult();
  } else {
    source.SetException(std::make_exception_ptr(std::runtime_error("The gaming services could not start.")));
  }
}

void StavoServices::Reset() {
  state_ = ServicesInitializationState::Uninitialized;
  holdAnswers_ = false;
  failuresLeft_ = 0;
  throwOnStart_.reset();
  environments_.clear();
  pending_.reset();
}

}  // namespace stavo
