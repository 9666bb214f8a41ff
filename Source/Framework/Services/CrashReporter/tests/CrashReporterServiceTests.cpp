/*
 * Loads the crash reporter and a user service through the service locator and checks what the boot
 * leaves behind: whether the service is registered, which adapter it holds, whether the SDK was
 * started and what was logged. Settings are put before the boot, which reads them. Two outcomes
 * are kept apart: settings that fail validation keep the service out of the locator, while a
 * service that merely has no adapter is registered and must accept calls without effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapter.h"
#include "Source/Framework/Services/CrashReporter/Adapters/MultiAdapter/CrashReporterMultiAdapter.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterService.h"
#include "Source/Framework/Services/CrashReporter/tests/CrashReporterTestSupport.h"

namespace TovelGames::Framework::Services::CrashReporter {
namespace {

using Adapters::Bugsnag::CrashReporterBugsnagAdapter;
using Adapters::MultiAdapter::CrashReporterMultiAdapter;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CrashReporterServiceTest : public Testing::CrashReporterTest {
 protected:
  // Loads the user service and the crash reporter in one batch, as the age gate's action does.
  std::shared_ptr<CrashReporterService> Boot() {
    // Returned whether or not the locator accepted it, so a test has to ask Registered itself.
    auto service = std::make_shared<CrashReporterService>();
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch().Add<User::IUserService>(user_).Add<ICrashReporterService>(service));
    return service;
  }
  static bool Registered() { return Core::ServiceLocator::Instance().HasService<ICrashReporterService>(); }
  // Has no expectations of its own: an exception from one of these calls fails the test that uses
  // it. Metadata is added both as a map and as a callback.
  static void CallEverything(ICrashReporterService& service) {
    service.SetUserId("u");
    service.AddMetadata("k", CrashReporterMetadata{{"a", "b"}});
    service.AddMetadata("k2", [] { return std::string("v"); });
    service.RemoveMetadata("k2");
    service.RecordException(std::make_exception_ptr(std::runtime_error("boom")));
    service.RecordLog("line");
    service.SetQid("qid");
  }

  // Held by the fixture so that a test can read the request counter after the boot.
  std::shared_ptr<Testing::FixedUserService> user_ = std::make_shared<Testing::FixedUserService>();
};

TEST_F(CrashReporterServiceTest, BootsTheBugsnagAdapterStartsTheSdkAndNamesTheUser) {
  PutSettings(AdapterNames::Bugsnag, Testing::BugsnagOptions());
  // Without the hold the session would begin during Boot, and the event would be over before the
  // test could subscribe.
  Sdk().HoldSessions(true);
  auto service = Boot();
  ASSERT_TRUE(Registered());
  std::vector<Adapters::ICrashReporterAdapter*> senders;
  service->OnAdapterInitialized().Subscribe(
      [&](Adapters::ICrashReporterAdapter& sender, const CrashReporterAdapterInitializedEventArgs& args) {
        EXPECT_EQ(args.Name, AdapterNames::Bugsnag);
        senders.push_back(&sender);
      });
  EXPECT_TRUE(Sdk().IsStarted());
  // A started SDK is not enough; the service becomes initialised when the session begins.
  EXPECT_FALSE(service->IsInitialized());

  Sdk().StartSession();
  auto* adapter = service->GetAdapter<CrashReporterBugsnagAdapter>();
  ASSERT_NE(adapter, nullptr);
  EXPECT_THAT(senders, ElementsAre(adapter)) << "the adapter is the sender, not the service";
  EXPECT_TRUE(service->IsInitialized());
  // The typed form asks about one adapter type: true for the one in use, false for one that was
  // not made.
  EXPECT_TRUE(service->IsInitialized<CrashReporterBugsnagAdapter>());
  EXPECT_FALSE(service->IsInitialized<CrashReporterMultiAdapter>());
  // The id handed out by FixedUserService has reached the session, although the test never calls
  // SetUserId.
  EXPECT_EQ(Sdk().CurrentSession()->User().id, "user-1");

  service->RecordLog("line");
  EXPECT_EQ(Sdk().Breadcrumbs().size(), 1u);
}

TEST_F(CrashReporterServiceTest, UnderSunsetPhase2ItStaysOffButStillAsksForTheUserId) {
  // Set up before Boot, since the sunset state decides there whether an adapter is started.
  Compliance::Testing::SunsetActivationTesting sunset(Compliance::SunsetState::Phase2);
  PutSettings(AdapterNames::Bugsnag, Testing::BugsnagOptions());
  Core::Testing::LogCapture log;
  auto service = Boot();
  ASSERT_TRUE(Registered());
  EXPECT_THAT(log.Of(stavo::LogType::Warning), Contains(HasSubstr("Cannot initialize CrashReporterService due to Sunset.")));
  EXPECT_FALSE(Sdk().IsStarted());
  EXPECT_EQ(user_->requests, 1);
  // None of these calls may start the SDK late, which the last line checks again.
  CallEverything(*service);
  EXPECT_FALSE(service->IsInitialized());
  EXPECT_FALSE(Sdk().IsStarted());
}

// The Firebase name passes validation, so the service is registered, but no adapter is made for
// it. GetAdapter then gives null and the calls go nowhere.
TEST_F(CrashReporterServiceTest, FirebaseBootsWithoutAnAdapter) {
  PutSettings(AdapterNames::Firebase, Testing::BugsnagOptions());
  Core::Testing::LogCapture log;
  auto service = Boot();
  ASSERT_TRUE(Registered());
  EXPECT_THAT(log.Of(stavo::LogType::Warning),
              Contains(HasSubstr("Unsupported Crash Reporter adapter. CrashReporter library cannot be used for this build.")));
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("CrashReporter initialization result in error.")));
  CallEverything(*service);
  EXPECT_FALSE(service->IsInitialized());
  EXPECT_EQ(service->GetAdapter<CrashReporterBugsnagAdapter>(), nullptr);
  EXPECT_FALSE(Sdk().IsStarted());
}

// The empty key is caught by validation, so in contrast to the Firebase case the service is not
// even registered.
TEST_F(CrashReporterServiceTest, InvalidSettingsKeepTheServiceOut) {
  PutSettings(AdapterNames::Bugsnag, Testing::BugsnagOptions(""));
  Core::Testing::LogCapture log;
  Boot();
  EXPECT_FALSE(Registered());
  EXPECT_FALSE(Sdk().IsStarted());
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("'ApiKey' option is mandatory")));
}

TEST_F(CrashReporterServiceTest, ASecondAwakeKeepsTheFirstAdapter) {
  PutSettings(AdapterNames::MultiAdapter, [] {
    auto options = std::make_shared<Adapters::MultiAdapter::CrashReporterMultiAdapterOptions>();
    options->AdapterOptions.push_back(Testing::BugsnagOptions());
    return options;
  }());
  auto service = Boot();
  // The service holds a multi adapter here, and the lookup reaches through it to its Bugsnag part.
  auto* adapter = service->GetAdapter<CrashReporterBugsnagAdapter>();
  ASSERT_NE(adapter, nullptr);
  EXPECT_TRUE(service->IsInitialized());
  Core::Testing::LogCapture log;
  // Boot has already run Awake once. The same pointer afterwards shows that the adapter was not
  // built anew.
  service->Awake();
  EXPECT_THAT(log.Of(stavo::LogType::Warning), Contains(HasSubstr("CrashReporter already initialized.")));
  EXPECT_EQ(service->GetAdapter<CrashReporterBugsnagAdapter>(), adapter);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CrashReporter
