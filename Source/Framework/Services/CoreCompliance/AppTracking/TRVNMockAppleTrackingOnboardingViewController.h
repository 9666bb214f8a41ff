#pragma once
// A pre-prompt without a view: answers the configured status five real seconds after Show.

#include <functional>

#include "Engine/Routines/RoutineHandle.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAppleTrackingOnboarding.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class TRVNMockAppleTrackingOnboardingViewController final : public ITRVNAppleTrackingOnboardingViewController {
 public:
  static constexpr float AnswerDelaySeconds = 5.0f;

  explicit TRVNMockAppleTrackingOnboardingViewController(TRVNAppleTrackingOnboardingStatus responseStatus);
  ~TRVNMockAppleTrackingOnboardingViewController() override;

  CompleteEvent& OnComplete() override { return onComplete_; }
  void Show(ITRVNCoreComplianceService& service) override;
  void Dispose(bool popupRequested, AppTrackingAuthorizationStatus status) override;

  // Runs the task after the delay on the persistent routine host: real seconds when realtime, else
  // scaled game time.
  static stavo::RoutineHandle DelayedCall(float delayTime, std::function<void()> task, bool realtime);

 private:
  CompleteEvent onComplete_;
  ITRVNCoreComplianceService* service_ = nullptr;
  TRVNAppleTrackingOnboardingStatus responseStatus_;
  stavo::RoutineHandle pendingAnswer_;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
