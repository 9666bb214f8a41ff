#pragma once
// The consent-management platform as the app sees it: its initialisation, its two screens, the
// per-feature consents and the IAB TCF consent string. Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "Source/Framework/Services/ConsentManagement/CMPEvents.h"
#include "Source/Framework/Services/ConsentManagement/FeatureData.h"

namespace TovelGames::Framework::Services::ConsentManagement {

class ICMPBase {
 public:
  using Completion = std::function<void(bool success)>;
  using Action = std::function<void()>;
  using TCFStringReceived = std::function<void(const std::optional<std::string>& tcString)>;

  virtual ~ICMPBase() = default;

  // The platform can work here.
  virtual bool Supports() const = 0;
  // The platform asks for consent now.
  virtual bool ShouldCollectConsent() const = 0;
  // The player answered the platform's consent screen, in this run or an earlier one.
  virtual bool IsConsentCollected() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual UpdateFeaturesEvent& OnUpdateFeaturesAvailability() = 0;
  virtual TCStringEvent& OnTCString() = 0;
  virtual CMPInitializedEvent& OnInitialized() = 0;
  // Starts the platform once per run; a call while it starts waits for that start.
  virtual void Initialize(Completion onComplete) = 0;
  virtual void ShowConsentDialog(Action onDismiss, Action onFailToShow) = 0;
  virtual void ShowSettingsDialog(Action onDismiss, Action onFailedToShow) = 0;
  virtual void GetTCFString(TCFStringReceived onReceived) = 0;
  // The last non-empty consent string received, in this run or an earlier one.
  virtual std::optional<std::string> GetTCFStringCache() = 0;
  // With allowRetryOnce a missing string is asked for again, once a second, by a frame-controlled task;
  // onComplete runs exactly once.
  virtual void CheckTCFStringExists(Completion onComplete, bool allowRetryOnce) = 0;
  virtual void DeleteAll() = 0;
  // The platform's consents, else those cached from the last report; none in sunset phase 2.
  virtual std::optional<FeatureAvailabilityData> GetFeatureAvailabilityData() = 0;
  // Runs the callback now with true when initialised (answering true), else once at the next
  // initialisation's end with its outcome.
  virtual bool WhenInitialized(Completion callback) = 0;
};

}  // namespace TovelGames::Framework::Services::ConsentManagement
