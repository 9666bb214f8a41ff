/*
 * Holds the start-up settings as values fixed at construction: there are no setters, and the
 * accessors hand back what the constructor stored. TVAppStartup copies the whole object in Init
 * and reads that copy at the later tiers, so the caller's object need not outlive the call.
 * Validate is separate from construction and has to be called by whoever uses the config.
 */
#pragma once
// What the game hands the framework's start-up: its app id, its AB-test and delete-data callbacks,
// the culture to force and the initialisers of the settings contexts.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Context/IContextInitializer.h"
#include "Source/Framework/Core/Infra/Mode.h"
#include "Source/Framework/Services/ABTest/IABTestService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAppleTrackingOnboarding.h"

namespace TovelGames::Framework::Core::App {

// The handler aliases come from the services' own event types, so tier 4 can pass a stored handler
// straight to Subscribe. Copying a config copies the handlers but shares the controller and the
// initialiser.
class TVAppConfig {
 public:
  using ABTestHandler = Framework::Services::ABTest::IABTestService::TestEvent::Handler;
  using ABTestErrorHandler = Framework::Services::ABTest::IABTestService::ErrorEvent::Handler;
  using BootFlowHandler = Framework::Services::ABTest::IABTestService::FlowEvent::Handler;
  using DeleteDataFromDevice = Framework::Services::Compliance::ComplianceServiceConsts::DeleteDataFromDevice;
  using OnboardingViewController = std::shared_ptr<Framework::Services::CoreCompliance::ITRVNAppleTrackingOnboardingViewController>;

  // skipUsingFutureDatabaseAdapters is accepted and unused; an empty forceCultureThreadInfo forces nothing.
  TVAppConfig(std::string tvAppId, ABTestHandler onABTestRegisterSuccess, ABTestErrorHandler onABTestRegisterFail,
              ABTestHandler onABTestExitTest, BootFlowHandler onABTestBootFlowCompleted,
              DeleteDataFromDevice onDeleteDataFromDevice, std::optional<Infra::Mode> mode,
              bool skipUsingFutureDatabaseAdapters, const std::string& forceCultureThreadInfo,
              OnboardingViewController appleTrackingOnboardingViewController,
              bool displayAppleTrackingOnboardingViewControllerOnEachStartIfNotResponded,
              std::shared_ptr<IContextInitializer> contextInitializer);

  // The accessors that return a reference point into this object, so the result is valid only
  // while the config lives.
  const std::string& TVAppId() const { return tvAppId_; }
  // An empty handler is allowed; tier 4 then makes no subscription for that event.
  const ABTestHandler& OnABTestRegisterSuccessCallback() const { return onABTestRegisterSuccess_; }
  const ABTestErrorHandler& OnABTestRegisterFailCallback() const { return onABTestRegisterFail_; }
  const ABTestHandler& OnABTestExitTestCallback() const { return onABTestExitTest_; }
  const BootFlowHandler& OnABTestBootFlowCompletedCallback() const { return onABTestBootFlowCompleted_; }
  const DeleteDataFromDevice& OnDeleteDataFromDeviceCallback() const { return onDeleteDataFromDevice_; }
  // Stays nullopt when the caller gave no mode; no default is filled in here.
  const std::optional<Infra::Mode>& Mode() const { return mode_; }
  const std::optional<std::string>& ForceCultureThreadInfo() const { return forceCultureThreadInfo_; }
  const OnboardingViewController& AppleTrackingOnboardingViewController() const { return onboarding_; }
  bool DisplayAppleTrackingOnboardingViewControllerOnEachStartIfNotResponded() const { return displayOnEachStart_; }
  const std::shared_ptr<IContextInitializer>& ContextInitializer() const { return contextInitializer_; }

  // Looks at the app id alone: a single space passes, and empty handlers or a null initialiser
  // make no difference.
  bool Validate() const { return !tvAppId_.empty(); }

 private:
  std::string tvAppId_;
  ABTestHandler onABTestRegisterSuccess_;
  ABTestErrorHandler onABTestRegisterFail_;
  ABTestHandler onABTestExitTest_;
  BootFlowHandler onABTestBootFlowCompleted_;
  DeleteDataFromDevice onDeleteDataFromDevice_;
  std::optional<Infra::Mode> mode_;
  // Never holds an empty string after construction, which lets ForceCulture test only for
  // presence.
  std::optional<std::string> forceCultureThreadInfo_;
  OnboardingViewController onboarding_;
  bool displayOnEachStart_;
  std::shared_ptr<IContextInitializer> contextInitializer_;
};

}  // namespace TovelGames::Framework::Core::App
