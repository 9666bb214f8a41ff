/*
 * Implements the parts of the mock adapter that hand results back to callers: feature data,
 * initialisation and the answers to kept requests.
 */
#include "Source/Framework/Services/ConsentManagement/Adapters/MockAdapter.h"

#include <utility>

namespace TovelGames::Framework::Services::ConsentManagement {

bool MockAdapter::TryGetConsent(FeatureAvailabilityData& data) {
  // Without scripted data the caller's object is left untouched.
  if (!data_) return false;
  data = *data_;
  return true;
}

void MockAdapter::Initialize(Completion onComplete) {
  // Once set, the flag stays true, even if a later call runs without the option.
  if (HasOption(options_, MockOptions::ShouldInitialize)) initialized_ = true;
  // The caller's callback runs before the event reaches subscribers, and both get the same result.
  if (onComplete) onComplete(initialized_);
  onInitialized_.Raise(this, initialized_);
}

void MockAdapter::Answer(std::optional<DialogCallback>& pending, bool dismissed) {
  if (!pending) return;
  // Forgotten first: the callback may ask again.
  const DialogCallback callback = std::exchange(pending, std::nullopt).value();
  const Action& action = dismissed ? callback.OnDismiss : callback.OnFailedToShow;
  if (action) action();
}

void MockAdapter::DidReceivedTCFString(const std::optional<std::string>& tcString) {
  // Emptied before the call, so a new request made inside the callback is kept.
  auto onReceived = std::exchange(tcfStringReceived_, nullptr);
  if (onReceived) onReceived(tcString);
}

}  // namespace TovelGames::Framework::Services::ConsentManagement
