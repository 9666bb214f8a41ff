/*
 * Turns a message into a breadcrumb for the crash SDK, guarded by a cached answer to whether that
 * SDK is running.
 */
#include "Source/Framework/Services/Advertising/Analytics/BreadcrumbRecorder.h"

#include <exception>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Crash/CrashReportingSdk.h"

namespace TovelGames::Framework::Services::Advertising {

// Empty until the first check; the reference lets its holder clear the answer, after which the
// next call asks the SDK again.
std::optional<bool>& BreadcrumbRecorder::StartedCheck() {
  static std::optional<bool> started;
  return started;
}

bool BreadcrumbRecorder::IsBugsnagStarted() {
  auto& started = StartedCheck();
  if (!started) started = stavo::CrashReportingSdk::Shared().IsStarted();
  return *started;
}

void BreadcrumbRecorder::Log(std::string_view message) {
  try {
    // Log("Ready") leaves the text "[!] Ready".
    std::string text = "[!] " + std::string(message);
    if (IsBugsnagStarted()) {
      stavo::CrashReportingSdk::Shared().LeaveBreadcrumb("Log", {{"message", std::move(text)}},
                                                         stavo::BreadcrumbType::Log);
    }
  } catch (...) {
    stavo::Console::LogException(std::current_exception());
  }
}

}  // namespace TovelGames::Framework::Services::Advertising
