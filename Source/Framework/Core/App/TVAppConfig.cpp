/*
 * Moves the caller's values into the configuration object and turns an empty culture name into an
 * absent one. Nothing is checked here: an empty app id is accepted and shows up only when Validate
 * is called.
 */
#include "Source/Framework/Core/App/TVAppConfig.h"

#include <utility>

namespace TovelGames::Framework::Core::App {

// Parameters taken by value are moved into the fields, so the config owns its strings and
// handlers, while the onboarding controller and the context initialiser stay shared with whoever
// else holds them. An empty culture name is stored as nullopt and "fr-FR" as a string, so readers
// need to test only the optional.
TVAppConfig::TVAppConfig(std::string tvAppId, ABTestHandler onABTestRegisterSuccess,
                         ABTestErrorHandler onABTestRegisterFail, ABTestHandler onABTestExitTest,
                         BootFlowHandler onABTestBootFlowCompleted, DeleteDataFromDevice onDeleteDataFromDevice,
                         std::optional<Infra::Mode> mode, bool /*skipUsingFutureDatabaseAdapters*/,
                         const std::string& forceCultureThreadInfo,
                         OnboardingViewController appleTrackingOnboardingViewController,
                         bool displayAppleTrackingOnboardingViewControllerOnEachStartIfNotResponded,
                         std::shared_ptr<IContextInitializer> contextInitializer)
    : tvAppId_(std::move(tvAppId)),
      onABTestRegisterSuccess_(std::move(onABTestRegisterSuccess)),
      onABTestRegisterFail_(std::move(onABTestRegisterFail)),
      onABTestExitTest_(std::move(onABTestExitTest)),
      onABTestBootFlowCompleted_(std::move(onABTestBootFlowCompleted)),
      onDeleteDataFromDevice_(std::move(onDeleteDataFromDevice)),
      mode_(mode),
      forceCultureThreadInfo_(forceCultureThreadInfo.empty() ? std::nullopt
                                                             : std::optional<std::string>(forceCultureThreadInfo)),
      onboarding_(std::move(appleTrackingOnboardingViewController)),
      displayOnEachStart_(displayAppleTrackingOnboardingViewControllerOnEachStartIfNotResponded),
      contextInitializer_(std::move(contextInitializer)) {}

}  // namespace TovelGames::Framework::Core::App
