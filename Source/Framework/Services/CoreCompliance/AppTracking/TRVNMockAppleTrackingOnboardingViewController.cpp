/*
 * Stands in for a real pre-prompt by raising the completion event from a delayed routine. Show
 * starts the routine through DelayedCall and keeps its handle; the routine waits, then raises
 * OnComplete with the status given at construction. Subscribers must therefore be in place before
 * the delay ends, and the object must live until then to answer.
 */
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNMockAppleTrackingOnboardingViewController.h"

#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::CoreCompliance {
namespace {

std::string NameOf(TRVNAppleTrackingOnboardingStatus status) {
  return status == TRVNAppleTrackingOnboardingStatus::Ok ? "Ok" : "Cancel";
}

Core::Logging::Logger& logger() {
  return Core::Logging::Logger::Factory::Create<TRVNMockAppleTrackingOnboardingViewController>();
}

// The parameters are taken by value because they must survive in the coroutine's frame across the
// wait; a reference to the caller's function could dangle by the time the task runs.
stavo::Routine RunAfter(float delayTime, std::function<void()> task, bool realtime) {
  if (realtime) {
    co_yield stavo::WaitForSecondsRealtime{delayTime};
  } else {
    co_yield stavo::WaitForSeconds{delayTime};
  }
  task();
}

}  // namespace

TRVNMockAppleTrackingOnboardingViewController::TRVNMockAppleTrackingOnboardingViewController(
    TRVNAppleTrackingOnboardingStatus responseStatus)
    : responseStatus_(responseStatus) {}

// The answer must not reach a controller that is gone.
TRVNMockAppleTrackingOnboardingViewController::~TRVNMockAppleTrackingOnboardingViewController() {
  // The routine captures this object, so it has to be stopped here. The check skips the call once
  // the engine is gone, as during shutdown.
  if (stavo::Engine::Exists()) Core::SceneAttachment::KillCoroutine(pendingAnswer_);
}

void TRVNMockAppleTrackingOnboardingViewController::Show(ITRVNCoreComplianceService& service) {
  service_ = &service;
  logger().Debug("Show() called Completing in 5 seconds with status: {0}", NameOf(responseStatus_));
  // Real time is requested, so a paused or slowed game does not hold back the answer.
  pendingAnswer_ = DelayedCall(
      AnswerDelaySeconds,
      [this] {
        logger().Debug("OnComplete event invoked.");
        onComplete_.Raise(TRVNAppleTrackingOnboardingCompleteEventArgs(responseStatus_));
      },
      true);
}

// Only logs the outcome; it raises no event.
void TRVNMockAppleTrackingOnboardingViewController::Dispose(bool popupRequested, AppTrackingAuthorizationStatus status) {
  logger().Debug("Popup Requested: {0}, Final Status: {1}", popupRequested, ToAnalyticsText(status));
}

stavo::RoutineHandle TRVNMockAppleTrackingOnboardingViewController::DelayedCall(float delayTime,
                                                                                std::function<void()> task,
                                                                                bool realtime) {
  return Core::SceneAttachment::AttachCoroutine(RunAfter(delayTime, std::move(task), realtime));
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
