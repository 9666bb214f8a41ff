#pragma once
// Base of a game's tracking pre-prompt: sends the pre-prompt events on show and on the player's answer.

#include <memory>

#include "Source/Framework/Core/Events/EventDispatchAction.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAppleTrackingOnboarding.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class TRVNAbstractAppleTrackingOnboardingViewController : public ITRVNAppleTrackingOnboardingViewController {
 public:
  ~TRVNAbstractAppleTrackingOnboardingViewController() override;

  CompleteEvent& OnComplete() override { return onComplete_; }
  void Show(ITRVNCoreComplianceService& service) final;

  const std::shared_ptr<ITRVNAppleTrackingOnboardingLaunchReason>& LaunchReason() const { return launchReason_; }

 protected:
  explicit TRVNAbstractAppleTrackingOnboardingViewController(
      std::shared_ptr<ITRVNAppleTrackingOnboardingLaunchReason> launchReason);

  // Shows the view; the design's "_Show".
  virtual void ShowView(ITRVNCoreComplianceService& service) = 0;
  virtual void SendShowEvent();
  virtual void SendAllowEvent();
  virtual void SendCloseEvent();
  // Extra entries of the pre-prompt events; none by default.
  virtual std::shared_ptr<Core::EventPayload> GetCustomEventDataMap() { return nullptr; }

 private:
  void OnCompleted(const TRVNAppleTrackingOnboardingCompleteEventArgs& args);

  std::shared_ptr<ITRVNAppleTrackingOnboardingLaunchReason> launchReason_;
  CompleteEvent onComplete_;
  sys::SubscriptionId completion_ = 0;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
