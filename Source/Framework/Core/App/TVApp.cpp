/*
 * Forwards the static calls to one TVAppStartup, which holds the state.
 */
#include "Source/Framework/Core/App/TVApp.h"

#include "Source/Framework/Core/App/TVAppStartup.h"

namespace TovelGames::Framework::Core::App {
namespace {

// Built by whichever TVApp method is called first and kept until the process ends, so a handler
// added through OnInitCompleted before Init lands on the same object that Init later runs.
TVAppStartup& Startup() {
  static TVAppStartup startup(TVAppServices::Default());
  return startup;
}

}  // namespace

void TVApp::Init(const TVAppConfig& appConfig) { Startup().Init(appConfig); }
sys::Event<>& TVApp::OnInitCompleted() { return Startup().OnInitCompleted(); }
bool TVApp::Initialized() { return Startup().Initialized(); }
std::optional<std::string> TVApp::AppId() { return Startup().AppId(); }
Infra::Mode TVApp::RunMode() { return Startup().RunMode(); }
bool TVApp::IsFirstInstallSession() { return Startup().IsFirstInstallSession(); }
std::int64_t TVApp::GetFirstInstallTimestamp() { return Startup().GetFirstInstallTimestamp(); }
bool TVApp::ShouldShowAppleAppTrackingTransparencyPopup() { return Startup().ShouldShowAppleAppTrackingTransparencyPopup(); }

}  // namespace TovelGames::Framework::Core::App
