/*
 * Exercises the service through the container against an SDK whose answers the tests script, and
 * checks outcomes, request counts, stored preferences and log lines. Tests set the sunset phase or
 * a setting before they load the service, and the SDK's answer before they initialise it. Restart
 * imitates a second run on the same stored preferences. The TCF fixture adds a service that is
 * already initialised, and its retry tests move time on by running host frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/ConsentManagement/CMPService.h"
#include "Source/Framework/Services/ConsentManagement/FeaturesCache.h"
#include "Source/Framework/Services/ConsentManagement/tests/ConsentTestSupport.h"

namespace TovelGames::Framework::Services::ConsentManagement::Testing {
namespace {

using Core::ServiceLocator;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kTCString = "CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA";

class CMPServiceTest : public ConsentTest {
 protected:
  std::shared_ptr<ICMPService> Load() { return Core::ServiceUtils::LoadDependency<ICMPService, CMPService>(); }

  // The result is empty when no answer came inside the call. The callback refers to a local, so
  // use this only when the SDK answers at once; tests that hold the start back pass their own
  // callback.
  std::optional<bool> Initialize(ICMPService& service) {
    std::optional<bool> result;
    service.Initialize([&](bool success) { result = success; });
    return result;
  }

  // A new run of the app on this device: the stored preferences stay, everything else is fresh.
  void Restart() {
    Clean();
    StartHost(Config());
    // A fresh object carries nothing over in memory, so what the new run finds has to come from
    // the stored preferences.
    persistence_ = Persistence::Testing::NewPreferencesPersistence();
    ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<Persistence::IPersistencyService>(persistence_));
  }

  // Captures the inner service's logger; a test that needs the container's lines opens a second
  // capture.
  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create<CMPServiceInternal>()};
};

TEST_F(CMPServiceTest, ItStartsWithTheBuiltInSettingsAndStartsThePlatformOnlyWhenAsked) {
  const auto service = Load();
  ASSERT_TRUE(service);
  EXPECT_TRUE(service->Supports());
  EXPECT_FALSE(service->IsInitialized());
  EXPECT_EQ(Sdk().Initializations(), 0);

  EXPECT_EQ(Initialize(*service), true);
  EXPECT_TRUE(service->IsInitialized());
  EXPECT_TRUE(service->ShouldCollectConsent());
  // The second call succeeds without starting the platform again, which the count of 1 below
  // proves.
  EXPECT_EQ(Initialize(*service), true);
  EXPECT_EQ(Sdk().Initializations(), 1);
}

TEST_F(CMPServiceTest, UnusableSettingsStopTheStart) {
  // Put in place before the service is made. The adapter refuses the empty map, and the container
  // logs the exception and leaves the service out.
  PutSetting(CMPServiceConsts::Context::KeyUsercentricsFeatureTemplateIdMap, FeatureTemplateIdMap{});
  Core::Testing::LogCapture locatorLogs;
  ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<ICMPService>(std::make_shared<CMPService>()));
  EXPECT_FALSE(ServiceLocator::Instance().HasService<ICMPService>());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(),
                                             "Cannot validate CMP Adapter: Context 'CMPService' of "
                                             "'UsercentricsFeatureTemplateIdMap' data cannot be empty"));
  EXPECT_TRUE(Core::Testing::AnyLineContains(
      locatorLogs.Errors(), "[60400007] Cannot validate parameters passed. Details: CMPServiceInternal"));
}

TEST_F(CMPServiceTest, AStartWithoutThePersistenceServiceIsRefused) {
  // Built and started by hand rather than through the container, so the exception reaches the test
  // instead of a log line.
  CMPService service;
  try {
    service.Start();
    FAIL() << "the start went through";
  } catch (const Core::TVException& error) {
    EXPECT_EQ(error.ErrorCode(), 60400007);
    EXPECT_THAT(error.what(), HasSubstr("Details: IPersistencyService"));
  }
}

TEST_F(CMPServiceTest, ReportedConsentsAreCachedForTheNextRunsEarlyReads) {
  EXPECT_EQ(Load()->GetFeatureAvailabilityData(), std::nullopt) << "a first start knows nothing";
  Sdk().AnswerInitializationWith({false, FirebaseAndAppsflyer(true, false)});
  ASSERT_EQ(Initialize(*Load()), true);
  const auto reported = Load()->GetFeatureAvailabilityData();
  ASSERT_TRUE(reported);
  // The cache must hold exactly what Write makes of the reported data, as the next run reads it
  // back.
  EXPECT_EQ(persistence_->GetString(CMPServiceConsts::PersistencyFeaturesCache, std::nullopt),
            FeaturesCache::Write(*reported));

  Restart();
  // With the start held back the platform cannot report, so the consents read below can only be
  // the cached ones.
  Sdk().HoldInitializations();
  const auto service = Load();
  service->Initialize(nullptr);
  EXPECT_EQ(service->GetFeatureAvailabilityData(), reported);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "FeatureAvailabilityData received from cache."));
}

TEST_F(CMPServiceTest, AnUnreadableCacheGivesNoDataAndOnlyCorruptTextIsAnError) {
  const auto service = Load();
  // Valid JSON without the list reads as no data, and that is no error.
  persistence_->SetString(CMPServiceConsts::PersistencyFeaturesCache, std::string(R"({"other":1})"), true);
  EXPECT_EQ(service->GetFeatureAvailabilityData(), std::nullopt);
  EXPECT_TRUE(logs_.Errors().empty());

  // This text already fails in the parser, so one error is logged, and it quotes the stored value.
  persistence_->SetString(CMPServiceConsts::PersistencyFeaturesCache, std::string("{not json"), true);
  EXPECT_EQ(service->GetFeatureAvailabilityData(), std::nullopt);
  ASSERT_EQ(logs_.Errors().size(), 1u);
  EXPECT_THAT(logs_.Errors()[0], HasSubstr("Could not deserialize the Consent data from the cache. Exception Message: '"));
  EXPECT_THAT(logs_.Errors()[0], HasSubstr("', Value: '{not json'"));
}

TEST_F(CMPServiceTest, AStartInFlightIsSharedAndItsOutcomeReachesEveryCaller) {
  const auto service = Load();
  Sdk().HoldInitializations();
  std::vector<std::string> calls;
  // Registered before any start, so it answers false and waits for the start below.
  EXPECT_FALSE(service->WhenInitialized([&](bool success) { calls.push_back(success ? "when:true" : "when:false"); }));
  service->Initialize([&](bool success) { calls.push_back(success ? "first:true" : "first:false"); });
  service->Initialize([&](bool success) { calls.push_back(success ? "second:true" : "second:false"); });
  EXPECT_TRUE(calls.empty());

  Sdk().ReleaseInitializations();
  Host().Step();  // the waiting caller is answered on the main thread
  // The caller that began the start comes first, although the WhenInitialized callback was
  // registered earlier. The caller that joined comes last, because it waits for the main thread's
  // next drain.
  EXPECT_THAT(calls, ElementsAre("first:true", "when:true", "second:true"));
  EXPECT_EQ(Sdk().Initializations(), 1);

  calls.clear();
  // Once initialised, the callback runs inside the call and nothing is left waiting.
  EXPECT_TRUE(service->WhenInitialized([&](bool success) { calls.push_back(success ? "late:true" : "late:false"); }));
  EXPECT_THAT(calls, ElementsAre("late:true"));
}

TEST_F(CMPServiceTest, AFailedStartReachesTheWaitersAndMayBeRetried) {
  const auto service = Load();
  Sdk().FailInitializationWith("offline");
  std::vector<bool> waited;
  service->WhenInitialized([&](bool success) { waited.push_back(success); });
  EXPECT_EQ(Initialize(*service), false);
  EXPECT_THAT(waited, ElementsAre(false));

  // A failure is not kept as the final outcome: the next Initialize asks the SDK again, which
  // makes two starts in all. The earlier waiter is already gone, so its list still holds the
  // single false.
  Sdk().AnswerInitializationWith({false, FirebaseAndAppsflyer(true, true)});
  EXPECT_EQ(Initialize(*service), true);
  EXPECT_THAT(waited, ElementsAre(false)) << "a waiter hears one outcome";
  EXPECT_EQ(Sdk().Initializations(), 2);
}

TEST_F(CMPServiceTest, InSunsetPhaseTwoThePlatformIsNeverStarted) {
  // The cache is filled on purpose: the missing data below then shows that phase 2 ignores the
  // cache, not that the cache was empty.
  persistence_->SetString(CMPServiceConsts::PersistencyFeaturesCache, FeaturesCache::Write(FeatureAvailabilityData(std::vector<FeatureData>{})), true);
  // Must come before Load, because the service chooses its adapter by phase when it is
  // constructed.
  Compliance::Testing::SunsetActivationTesting phase2(Compliance::SunsetState::Phase2);
  const auto service = Load();
  EXPECT_FALSE(service->Supports());
  EXPECT_EQ(Initialize(*service), false);
  EXPECT_EQ(service->GetFeatureAvailabilityData(), std::nullopt);
  std::optional<bool> exists;
  // Even with the retry allowed, the answer comes inside the call, since no frame runs before the
  // check below.
  service->CheckTCFStringExists([&](bool found) { exists = found; }, true);
  EXPECT_EQ(exists, false);
  EXPECT_EQ(Sdk().Initializations(), 0);
}

class CMPServiceTCFTest : public CMPServiceTest {
 protected:
  CMPServiceTCFTest() {
    service_ = Load();
    Initialize(*service_);
  }

  void Check(bool allowRetryOnce) {
    service_->CheckTCFStringExists([this](bool found) { results_.push_back(found); }, allowRetryOnce);
  }

  std::shared_ptr<ICMPService> service_;
  // A list rather than a single value, so a completion that ran twice would show.
  std::vector<bool> results_;
};

TEST_F(CMPServiceTCFTest, AStoredStringAnswersWithoutAskingThePlatform) {
  persistence_->SetString(CMPServiceConsts::PersistencyTCFStringCache, std::string(kTCString), true);
  Check(false);
  EXPECT_THAT(results_, ElementsAre(true));
  // Zero requests also shows that initialising the service does not ask for the string by itself.
  EXPECT_EQ(Sdk().TCFDataRequests(), 0);
}

TEST_F(CMPServiceTCFTest, AReceivedStringIsStoredForLaterRuns) {
  Sdk().SetTCString(kTCString);
  Check(false);
  EXPECT_THAT(results_, ElementsAre(true));
  EXPECT_EQ(service_->GetTCFStringCache(), kTCString);
  // Looks at the preferences on disk, so a string held only in memory would not pass.
  EXPECT_NE(Persistence::Testing::PreferencesOnDisk(folder_.Path()).find(kTCString), std::string::npos);
}

TEST_F(CMPServiceTCFTest, WithoutRetryAMissingStringAnswersFalseAtOnce) {
  Check(false);
  EXPECT_THAT(results_, ElementsAre(false));
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(), "Cannot get TCF String. AllowRetry=False"));
  // Ten seconds at 60 frames a second, long enough for an unwanted retry to show up in the count.
  Host().RunFrames(600);
  EXPECT_EQ(Sdk().TCFDataRequests(), 1);
}

TEST_F(CMPServiceTCFTest, TheRetryAsksFiveMoreTimesOnceASecondAndAnswersOnce) {
  Check(true);
  EXPECT_TRUE(results_.empty());
  // One direct request plus five attempts make 6. The ten seconds leave room for more, so the
  // count also proves that the task stops.
  Host().RunFrames(60 * 10);
  EXPECT_EQ(Sdk().TCFDataRequests(), 6);
  EXPECT_THAT(results_, ElementsAre(false));
}

TEST_F(CMPServiceTCFTest, TheRetryEndsWhenTheStringArrives) {
  Check(true);
  Host().RunFrames(2);  // the task's first attempt runs on its first pass
  // The direct request and the task's first attempt, both without a string.
  ASSERT_EQ(Sdk().TCFDataRequests(), 2);
  // The string turns up between two attempts, so the second attempt finds it as request 3 and the
  // three left over are dropped.
  Sdk().SetTCString(kTCString);
  Host().RunFrames(60 * 10);
  EXPECT_EQ(Sdk().TCFDataRequests(), 3);
  EXPECT_THAT(results_, ElementsAre(true));
  EXPECT_EQ(service_->GetTCFStringCache(), kTCString);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::ConsentManagement::Testing
