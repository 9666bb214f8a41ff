/*
 * Sends analytics around a tracking pre-prompt whose view is supplied by a derived class. Show
 * reports the prompt and then opens the view; the view raises OnComplete, and this class's own
 * listener turns the status into an allow or close event.
 */
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAbstractAppleTrackingOnboardingViewController.h"

#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNCoreComplianceAnalyticsHelper.h"

namespace TovelGames::Framework::Services::CoreCompliance {

TRVNAbstractAppleTrackingOnboardingViewController::TRVNAbstractAppleTrackingOnboardingViewController(
    std::shared_ptr<ITRVNAppleTrackingOnboardingLaunchReason> launchReason)
    : launchReason_(std::move(launchReason)) {
  // The listener keeps a bare this, so the destructor has to remove it by the stored id.
  completion_ = onComplete_.Subscribe(
      [this](const TRVNAppleTrackingOnboardingCompleteEventArgs& args) { OnCompleted(args); });
}

TRVNAbstractAppleTrackingOnboardingViewController::~TRVNAbstractAppleTrackingOnboardingViewController() {
  onComplete_.Unsubscribe(completion_);
}

void TRVNAbstractAppleTrackingOnboardingViewController::Show(ITRVNCoreComplianceService& service) {
  // Sent before the view opens, so the show event comes first even if the view completes inside
  // ShowView.
  SendShowEvent();
  ShowView(service);
}

void TRVNAbstractAppleTrackingOnboardingViewController::OnCompleted(
    const TRVNAppleTrackingOnboardingCompleteEventArgs& args) {
  // Ok counts as allow and Cancel as close; any other status sends nothing.
  switch (args.Status) {
    case TRVNAppleTrackingOnboardingStatus::Ok: SendAllowEvent(); break;
    case TRVNAppleTrackingOnboardingStatus::Cancel: SendCloseEvent(); break;
  }
}

void TRVNAbstractAppleTrackingOnboardingViewController::SendShowEvent() {
  // The extra entries are fetched anew for each event, so an override may return different ones
  // for show and answer.
  TRVNCoreComplianceAnalyticsHelper::TrackATTOnboardingPopupShowEvent(*launchReason_, GetCustomEventDataMap());
}

void TRVNAbstractAppleTrackingOnboardingViewController::SendAllowEvent() {
  TRVNCoreComplianceAnalyticsHelper::TrackATTOnboardingPopupAllowEvent(*launchReason_, GetCustomEventDataMap());
}

void TRVNAbstractAppleTrackingOnboardingViewController::SendCloseEvent() {
  TRVNCoreComplianceAnalyticsHelper::TrackATTOnboardingPopupCloseEvent(*launchReason_, GetCustomEventDataMap());
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
