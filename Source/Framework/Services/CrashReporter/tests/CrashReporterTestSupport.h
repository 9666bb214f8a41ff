/*
 * Empties the process-wide singletons before and after each test, so that settings, services and
 * reports do not pass from one test to the next. A test puts its settings, makes the object under
 * test and reads the effects back through Sdk().
 */
#pragma once
// What the crash reporter tests share: a fresh crash-reporting SDK, service container and settings
// store per test, the settings the game puts, and a user service that hands out a fixed id.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Crash/CrashReportingSdk.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapterOptions.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterServiceConsts.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::CrashReporter::Testing {

inline constexpr const char* ProjectKey = "0123456789abcdef0123456789abcdef";

class FixedUserService : public Core::AbstractService, public User::IUserService {
 public:
  std::string GetUserId() override {
    ++requests;
    return "user-1";
  }
  bool IsFirstInstall() override { return false; }
  void Delete() override {}

  // Lets a test see that the id was asked for even when no adapter is there to receive it.
  int requests = 0;
};

// Without an argument the key is ProjectKey; "" gives the empty key that validation refuses, and
// std::nullopt leaves the key unset.
inline std::shared_ptr<Adapters::Bugsnag::CrashReporterBugsnagAdapterOptions> BugsnagOptions(
    std::optional<std::string> apiKey = ProjectKey) {
  auto options = std::make_shared<Adapters::Bugsnag::CrashReporterBugsnagAdapterOptions>();
  options->ApiKey = std::move(apiKey);
  return options;
}

class CrashReporterTest : public stavo::testing::EngineTest {
 protected:
  // Cleaning here as well removes what a test outside this fixture may have left.
  CrashReporterTest() { Clean(); }
  ~CrashReporterTest() override { Clean(); }

  static stavo::CrashReportingSdk& Sdk() { return stavo::CrashReportingSdk::Shared(); }

  // The context is created even when both objects are null, which keeps a missing key distinct
  // from a missing context.
  static void PutSettings(sys::Object adapter, sys::Object options) {
    auto& context = Core::Context::GetInstance();
    context.CreateContext(CrashReporterServiceConsts::Context::Name);
    if (!adapter.IsNull()) {
      context.PutData(CrashReporterServiceConsts::Context::Name, CrashReporterServiceConsts::Context::KeyAdapter,
                      std::move(adapter));
    }
    if (!options.IsNull()) {
      context.PutData(CrashReporterServiceConsts::Context::Name,
                      CrashReporterServiceConsts::Context::KeyAdapterOptions, std::move(options));
    }
  }

 private:
  // Services go first, so that while they are torn down the context and the SDK state are still
  // there.
  static void Clean() {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    stavo::CrashReportingSdk::Shared().Reset();
  }
};

}  // namespace TovelGames::Framework::Services::CrashReporter::Testing
