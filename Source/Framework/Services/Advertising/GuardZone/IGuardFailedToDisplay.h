#pragma once
// A one-shot full-screen ad show that reports its single outcome (dismissed, or failed to display)
// through one finalising callback.

#include <functional>

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::GuardZone {

// (success, dismissal arguments, failure arguments): an ad that was not available gives
// (false, none, none), a display failure (false, none, failure), a dismissal (true, dismissal, none).
// The arguments live for the call only.
template <class TArgs, class TFailedArgs>
using GuardFinalizeCallback = std::function<void(bool success, const TArgs* eventArgs, const TFailedArgs* failedArgs)>;

class IGuardFailedToDisplay {
 public:
  virtual ~IGuardFailedToDisplay() = default;
  virtual bool IsAvailable() = 0;
  // Shows when an ad is available, else reports the failure without asking for one.
  virtual void Show(const AdEventArgs::NullableText& surfaceName) = 0;
  // Shows when an ad is available, else asks for one to be loaded and reports the failure.
  virtual void ShowIfAvailableOrPrecache(const AdEventArgs::NullableText& surfaceName) = 0;
};

}  // namespace TovelGames::Framework::Services::Advertising::GuardZone
