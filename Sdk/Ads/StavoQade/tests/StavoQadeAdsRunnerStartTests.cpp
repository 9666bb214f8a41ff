// The engine-side runner's start against a mediator plug-in registered under the product's class name,
// with the local engine server receiving the reports: the mediator choice, the networks the experiment
// disables, the experiments text, the plug-in's initialisation report and the impression data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Base/TypeRegistry.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/MediatorFactory.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/StavoQade/AdFactory.h"
#include "Sdk/Ads/StavoQade/AdSlotControllerBase.h"
#include "Sdk/Ads/StavoQade/PendingCreditStorage.h"
#include "Sdk/Ads/Testing/NeutralMediator.h"

namespace Qalvi::QADE::testing {
namespace {

using Core::Util::LooseMapPtr;
using Texts = std::vector<std::string>;

// What the plug-in heard of its last initialisation.
struct PlugInJournal {
  int initializations = 0;
  LooseMapPtr context;
  Texts networksToDisable;
  std::optional<std::string> playerId;
  // Kept and not called, so the initialisation stays unfinished until a test calls it.
  IMediator::OnInitializationFinished onFinished;
  std::shared_ptr<IReportService> reportService;
};

// The plug-in is created through the type registry, so a test holds no pointer to it; both meet in
// this one object. It lives as long as the process, which is why the fixture empties it for each
// case.
PlugInJournal& Journal() {
  static PlugInJournal journal;
  return journal;
}

// Named "chartboost" like the product's plug-in; it records its initialisation and lists two networks.
class RecordingMediator final : public NeutralMediator {
 public:
  void Initialize(const LooseMapPtr& mediatorContext, const std::vector<std::string>& networksToDisable,
                  OnInitializationFinished onInitializationFinished, std::shared_ptr<IReportService> reportService,
                  const std::optional<std::string>& playerId, const QalviPrivacyPolicy&) override {
    auto& journal = Journal();
    ++journal.initializations;
    journal.context = mediatorContext;
    journal.networksToDisable = networksToDisable;
    journal.playerId = playerId;
    journal.onFinished = std::move(onInitializationFinished);
    journal.reportService = std::move(reportService);
  }
  // Gives an info without values of its own, so the assignments a test reads from the runner's
  // info were not put there by the plug-in.
  std::optional<QalviAdsNetworkInfo> GetAdsNetworkInfo() override { return QalviAdsNetworkInfo(); }
  std::string ToString() const override { return "chartboost"; }
};

// Set up at namespace scope, before the first case runs, so that the factory finds this class
// under the product's class name when a runner starts.
const sys::TypeRegistrar kPlugInRegistration([](sys::TypeRegistry& registry) {
  registry.RegisterType<RecordingMediator, IMediator>(std::string(MediatorFactory::CHARTBOOST_MEDIATOR_CLASS));
});

// Takes the text through the same AdJson reader that the other cases use directly, so members keep
// whatever type the JSON gives them, such as a text "true" where a boolean is usual.
std::shared_ptr<InitializationConfiguration> Configuration(const std::string& json) {
  return std::make_shared<InitializationConfiguration>("served", InitializationConfiguration::Implementation::StavoQade,
                                                       AdJson::ReadObject(std::string_view(json)));
}

class StavoQadeAdsRunnerStartTest : public EngineRequestTest {
 protected:
  StavoQadeAdsRunnerStartTest() {
    TaskContinuationUtil::Initialize();
    // The cases look for log lines through Logged, so the level is lowered as far as Trace to keep
    // them from being filtered out. The destructor goes back to Info.
    AdLogger::SetAdLogLevel(AdLogger::LogLevel::Trace);
    Journal() = {};
    PendingCreditStorage::ResetForNewRun();
  }
  ~StavoQadeAdsRunnerStartTest() override {
    // Disposed of first, while the class-wide state it was started with is still in place. The
    // pointer is null when a case has already let its runner go.
    if (runner_) runner_->Dispose();
    // From here on, static members are put back one by one. They outlive the fixture, and a value
    // left behind, such as a default mediator of admob, would steer the next start.
    StavoQadeAdsRunner::AdMediator.reset();
    AdsRunnerBase::DefaultMediatorType = QADEConstants::Mediator::helium;
    AdsRunnerBase::Implementation = InitializationConfiguration::Implementation::Native;
    AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
    AdsRunnerBase::cmpConfigurations.reset();
    ConsentManager::ResetForNewRun();
    PendingCreditStorage::ResetForNewRun();
    AdLogger::SetAdLogLevel(AdLogger::LogLevel::Info);
  }

  // Every configuration flushes its reports each second of engine time.
  StavoQadeAdsRunner& StartWith(const std::string& members) {
    // Joins the members into one object: no members give {"autoFlushInterval":1}, and "a":2 gives
    // {"autoFlushInterval":1,"a":2}. The comma is left out for empty members, since a trailing one
    // is not valid JSON. A case that starts twice disposes of the earlier runner before it calls
    // this again, because the pointer is overwritten here.
    runner_ = std::make_shared<StavoQadeAdsRunner>(
        Configuration(R"({"autoFlushInterval":1)" + std::string(members.empty() ? "" : ",") + members + "}"));
    auto context = std::make_shared<QadeContext>();
    // Set before the start, because the start passes the player id on to the plug-in.
    context->UserContext()->SetPlayerId("player-7");
    runner_->Start(context, "app-1", 3, std::make_shared<AdClientConfigOptions>(), "1.0");
    return *runner_;
  }

  // The first uploaded event of that type, once one was uploaded (frames a twentieth of a second of
  // engine time apart, so the reports flush as the engine's clock moves on).
  LooseMapPtr Uploaded(const std::string& type) {
    // The condition both looks and stores, so the last look is what is returned. It stays null if
    // the stepping ends without a match, which Text then shows as "<no event>".
    LooseMapPtr found;
    stavo::testing::StepInRealTime(Host(), [&] { return (found = FirstUploaded(type)) != nullptr; },
                                   {.pause = std::chrono::milliseconds(5)});
    return found;
  }

  // Goes through the report requests in the order the server lists them and passes over bodies
  // that cannot be read, bodies without an events list and entries that are no maps. An event
  // without a timestamp counts as 0, so it matches only while caseStart_ is 0. The map is shared,
  // so it outlives the parsed body it came from.
  LooseMapPtr FirstUploaded(const std::string& type) const {
    for (const auto& request : server_.Requests(FakeEngineServer::Report)) {
      const auto body = request.Json();
      const auto events = body ? Util::CollectionUtil::GetList(*body, "events", nullptr) : nullptr;
      for (const auto& entry : events ? *events : Core::Util::LooseList{}) {
        const auto* fields = entry.As<LooseMapPtr>();
        if (fields && Util::CollectionUtil::GetString(**fields, "type", "") == type &&
            Util::CollectionUtil::GetLong(**fields, "timestamp", 0) >= caseStart_) {
          return *fields;
        }
      }
    }
    return nullptr;
  }

  // Uses two different marks, so a failed comparison tells an event that never came from one that
  // lacks the key. Both differ from an empty value, which some cases expect.
  static std::string Text(const LooseMapPtr& fields, const std::string& key) {
    return fields ? Util::CollectionUtil::GetString(*fields, key, "<absent>") : "<no event>";
  }

  // Searches everything the console has gathered since it was last cleared, so a case with several
  // starts has to clear it between them.
  bool Logged(const std::string& part) const {
    const auto texts = console_.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
  }

  std::shared_ptr<StavoQadeAdsRunner> runner_;
  // Events made before this time (UTC milliseconds) belong to an earlier case: a disposed runner's
  // batch whose answer it did not live to read stays stored, and the next runner sends it again.
  std::int64_t caseStart_ = 0;
};

TEST_F(StavoQadeAdsRunnerStartTest, TheMediatorExperimentChoosesTheTypeAndTheReportedName) {
  struct Case {
    const char* members;
    bool plugIn;
    const char* type;
    const char* reported;
  };
  // The experiment decides only when it is enabled: switched off, it leaves chartboost as the
  // type, yet its own name admob is still reported. The name helium becomes chartboost in both
  // places. The last row shows that the text "true" counts as enabled and that ADMOB is read
  // regardless of case; no plug-in is registered for it, so the runner does not count as started.
  for (const auto& [members, plugIn, type, reported] : {
           Case{"", true, "chartboost", ""},
           Case{R"("qade_banner":{"variant":"control"})", true, "chartboost", ""},
           Case{R"("qade_mediator":{"enabled":false,"mediator":"admob"})", true, "chartboost", "admob"},
           Case{R"("qade_mediator":{"mediator":"helium"})", true, "chartboost", "chartboost"},
           Case{R"("qade_mediator":{"enabled":"true","mediator":"ADMOB"})", false, "admob", ""},
       }) {
    SCOPED_TRACE(members);
    // Five starts share one test, so the log, the time limit and the journal are renewed for each.
    // Otherwise a line, an event or an initialisation of an earlier row could satisfy this one.
    console_.Clear();
    // Taken before the start, so that the events of this start are not themselves shut out.
    caseStart_ = sys::DateTime::UtcNow().ToUnixMilliseconds();
    Journal() = {};
    auto& runner = StartWith(members);
    EXPECT_TRUE(Logged(std::string("StavoQadeAdsRunner: mediator type is ") + type));
    EXPECT_EQ(runner.Started(), plugIn);
    EXPECT_EQ(Journal().initializations, plugIn ? 1 : 0);
    if (plugIn) {
      // Waits for the upload, since the report is sent on a flush and not during Start.
      EXPECT_EQ(Text(Uploaded("initialized"), "sdk.mediator"), reported);
    } else {
      EXPECT_TRUE(Logged("mediator class admob not supported"));
      EXPECT_TRUE(Logged("StavoQadeAdsRunner: mediator admob could not be started"));
    }
    // The factory serves whichever way the plug-in went.
    ASSERT_NE(runner.AdFactory(), nullptr);
    EXPECT_NE(Uploaded("mobileSessionStart"), nullptr);
    // Ends this runner before the next row starts its own; the reset keeps the fixture from
    // disposing of it a second time.
    runner.Dispose();
    runner_.reset();
  }
}

TEST_F(StavoQadeAdsRunnerStartTest, WithoutConfigurationsNothingIsDisabledAndNoExperimentIsReported) {
  runner_ = std::make_shared<StavoQadeAdsRunner>(
      std::make_shared<InitializationConfiguration>("empty", InitializationConfiguration::Implementation::StavoQade, nullptr));
  // Calls Start directly because StartWith would supply a context, options and a configuration,
  // and this case passes null for all three.
  runner_->Start(nullptr, "app-1", 3, nullptr, "1.0");
  EXPECT_TRUE(Logged("StavoQadeAdsRunner: No configurations received"));
  EXPECT_TRUE(Logged("StavoQadeAdsRunner: mediator type is chartboost"));
  EXPECT_TRUE(Logged("StavoQadeAdsRunner: networksToDisable []"));
  EXPECT_EQ(StavoQadeAdsRunner::ulmManager->GetUlmExperimentsAndVariants(), "");
  // Goes through every known experiment name, so an assignment made up by default would be noticed
  // under whichever name it had.
  for (const auto name : StavoQadeAdsRunner::UlmManager::ExperimentNames) {
    EXPECT_EQ(StavoQadeAdsRunner::ulmManager->Get(name), nullptr);
  }
}

TEST_F(StavoQadeAdsRunnerStartTest, TheStartHandsThePlugInItsContextNetworksAndPlayerAndReportsTheDetails) {
  // The context and json members are texts that hold JSON themselves, hence the escaped quotes:
  // the outer object is read first and the inner text afterwards.
  StartWith(
      R"("qade_mediator":{"mediator":"chartboost","variant":"b","context":"{\"chartboost\":{\"appId\":\"a-1\"}}"},)"
      R"("qade_network_init":{"enabled":true,"variant":"v2",)"
      R"("json":"{\"helium\":{\"adcolony\":{\"enabled\":false},\"vungle\":{\"enabled\":true},\"ironsource\":{}}}"},)"
      R"("qade_banner":{"variant":"control"})");
  ASSERT_EQ(Journal().initializations, 1);
  // Only an entry that says enabled false is listed. vungle says true and ironsource says nothing,
  // so both stay in use.
  EXPECT_EQ(Journal().networksToDisable, Texts{"adcolony"});
  EXPECT_EQ(Journal().playerId, "player-7");
  ASSERT_NE(Journal().context, nullptr);
  EXPECT_TRUE(Journal().context->Contains("chartboost"));
  // Compares pointers: the plug-in must get the very report service that the factory uses, not a
  // second one. The cast down to the concrete factory is needed to reach ReportService().
  EXPECT_EQ(Journal().reportService, runner_->AdFactory() ? std::static_pointer_cast<IReportService>(
                                                                std::dynamic_pointer_cast<AdFactory>(runner_->AdFactory())->ReportService())
                                                          : nullptr);
  EXPECT_TRUE(Logged(R"(StavoQadeAdsRunner: networksToDisable ["adcolony"])"));
  // Each assignment is written as name:variant and joined with semicolons; the network info below
  // has to carry the same text.
  EXPECT_EQ(Text(Uploaded("initializedDetails"), "qade.experiment"), "qade_mediator:b;qade_network_init:v2;qade_banner:control");
  const auto info = runner_->GetAdsNetworkInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->getULMAssignments(), "qade_mediator:b;qade_network_init:v2;qade_banner:control");
}

TEST_F(StavoQadeAdsRunnerStartTest, TheNetworksToDisableNeedAnEnabledExperimentAnObjectAndThePlugInsEntry) {
  // Made directly and never initialised, since the function under test is static and needs no
  // started runner.
  const RecordingMediator plugIn;
  struct Case {
    std::string assignment;
    Texts disabled;
  };
  // The list is looked up under helium although this plug-in calls itself chartboost; the fourth
  // row, which files the same network under chartboost, therefore yields nothing.
  const std::string networks = R"(\"helium\":{\"adcolony\":{\"enabled\":false},\"vungle\":{\"enabled\":true}})";
  // The first row is complete and the others each break one condition: enabled is absent, the json
  // text holds an array, the entry has another name, or the entry is a number. Each gives an empty
  // list and no exception.
  for (const auto& [assignment, disabled] : {
           Case{R"({"enabled":true,"json":"{)" + networks + R"(}"})", {"adcolony"}},
           Case{R"({"json":"{)" + networks + R"(}"})", {}},
           Case{R"({"enabled":true,"json":"[1]"})", {}},
           Case{R"({"enabled":true,"json":"{\"chartboost\":{\"adcolony\":{\"enabled\":false}}}"})", {}},
           Case{R"({"enabled":true,"json":"{\"helium\":7}"})", {}},
       }) {
    SCOPED_TRACE(assignment);
    EXPECT_EQ(StavoQadeAdsRunner::GetNetworksToDisable(AdJson::ReadObject(std::string_view(assignment)), &plugIn), disabled);
  }
  const auto enabled = AdJson::ReadObject(std::string_view(R"({"enabled":true,"json":"{)" + networks + R"(}"})"));
  // A start without a plug-in or without the experiment gets an empty list as well, even where the
  // assignment itself would disable adcolony.
  EXPECT_EQ(StavoQadeAdsRunner::GetNetworksToDisable(enabled, nullptr), Texts{});
  EXPECT_EQ(StavoQadeAdsRunner::GetNetworksToDisable(nullptr, &plugIn), Texts{});
}

TEST_F(StavoQadeAdsRunnerStartTest, AnAssignmentWithoutAVariantShowsAnEmptyOneAndTheStartGoesOn) {
  // The first assignment has no variant and keeps its colon, giving "qade_mediator:". The second
  // has a number, which is written as the text 3.
  auto& runner = StartWith(R"("qade_mediator":{"mediator":"chartboost"},"qade_amazon":{"variant":3})");
  EXPECT_TRUE(runner.Started());
  EXPECT_EQ(StavoQadeAdsRunner::ulmManager->GetUlmExperimentsAndVariants(), "qade_mediator:;qade_amazon:3");
  ASSERT_TRUE(runner.GetAdsNetworkInfo());
}

TEST_F(StavoQadeAdsRunnerStartTest, ThePlugInsInitialisationReachesTheFacadeAfterConsentManagement) {
  std::vector<std::string> finished;
  // Subscribes before the start, so that nothing raised during it is missed. The event belongs to
  // the class and the handler refers to a local vector, so it is unsubscribed at the end of the
  // case.
  const auto subscription = AdsRunnerBase::MediatorSdkInitializationFinished.Subscribe(
      [&finished](QADEConstants::SDK sdk, const std::string& log, bool initialized) {
        finished.push_back(std::string(NameOf(sdk)) + " " + log + (initialized ? " yes" : " no"));
      });
  StartWith(R"("qade_mediator":{"mediator":"chartboost"})");
  ASSERT_TRUE(Journal().onFinished);
  // Plays the plug-in's part, since the recording one never finishes by itself.
  Journal().onFinished(QADEConstants::SDK::chartboost, "networks up", true);
  // The notice is awaited over further frames and not expected within the call above.
  EXPECT_TRUE(StepUntil([&finished] { return !finished.empty(); }));
  EXPECT_EQ(finished, Texts{"chartboost networks up yes"});
  AdsRunnerBase::MediatorSdkInitializationFinished.Unsubscribe(subscription);
}

TEST_F(StavoQadeAdsRunnerStartTest, ImpressionDataReachesTheFacadeAsThePublisherRevenue) {
  StartWith("");
  std::vector<std::string> impressions;
  const auto subscription = AdsRunnerBase::DidTrackImpression.Subscribe(
      [&impressions](const std::string& json, const std::string& source) { impressions.push_back(json + " " + source); });
  AdImpressionDetails details;
  details.providerId = "provider-9";
  // With details and no revenue the JSON holds null and the provider id follows as the source. The
  // next call is the reverse: 0.25 as the revenue and an empty source, which leaves the trailing
  // space in the expected text.
  AdSlotControllerBase::OnTrackImpressionData.Raise(nullptr, AdImpressionData(details, std::nullopt));
  AdSlotControllerBase::OnTrackImpressionData.Raise(nullptr, AdImpressionData(std::nullopt, AdRevenueDetails{0.25, "USD"}));
  // Without any data nothing is passed on; the call leaves only the log line checked below.
  StavoQadeAdsRunner::OnDidTrackImpressionData(nullptr, nullptr);
  // A second runner adds no second delivery.
  runner_->Dispose();
  StartWith("");
  AdSlotControllerBase::OnTrackImpressionData.Raise(nullptr, AdImpressionData(details, std::nullopt));
  // Three entries for the three calls that carried data. A handler left over from the first runner
  // would make the last one arrive twice and the list four long.
  EXPECT_EQ(impressions, (Texts{R"({"publisher_revenue":null} provider-9)", R"({"publisher_revenue":0.25} )",
                                R"({"publisher_revenue":null} provider-9)"}));
  EXPECT_TRUE(Logged("StavoQadeAdsRunner OnDidTrackImpressionData: impression data is null"));
  AdsRunnerBase::DidTrackImpression.Unsubscribe(subscription);
}

TEST_F(StavoQadeAdsRunnerStartTest, AnAssignmentThatCannotBeReadEndsTheStartAsFailedOnALaterFrame) {
  std::vector<std::string> finished;
  const auto subscription = AdsRunnerBase::MediatorSdkInitializationFinished.Subscribe(
      [&finished](QADEConstants::SDK sdk, const std::string& log, bool initialized) {
        finished.push_back(std::string(NameOf(sdk)) + (initialized ? " yes " : " no ") + log);
      });
  // "perhaps" cannot be read as a boolean, unlike the text "true" in the mediator table, so
  // reading the assignment fails inside the start.
  auto& runner = StartWith(R"("qade_mediator":{"enabled":"perhaps","mediator":"chartboost"})");
  EXPECT_FALSE(runner.Started());
  EXPECT_TRUE(Logged("StavoQadeAdsRunner: "));
  // The failure must not be raised from within Start itself; the list fills only as frames go by.
  EXPECT_TRUE(finished.empty()) << "reported on a later frame";
  ASSERT_TRUE(StepUntil([&finished] { return !finished.empty(); }));
  ASSERT_EQ(finished.size(), 1U);
  // rfind from position 0 compares the beginning only, because the rest of the message is the
  // wording of the read error. The SDK is given as unknown although the assignment names
  // chartboost.
  EXPECT_EQ(finished.front().rfind("unknown no StavoQadeAdsRunner: ", 0), 0U) << finished.front();
  AdsRunnerBase::MediatorSdkInitializationFinished.Unsubscribe(subscription);
}

TEST_F(StavoQadeAdsRunnerStartTest, TheRunnersAnswersComeFromItsFixedPolicyAndTheConsentManager) {
  auto& runner = StartWith("");
  // The configuration says nothing about privacy, so these values are the runner's own.
  const auto policy = runner.GetPrivacyPolicy();
  ASSERT_TRUE(policy);
  EXPECT_FALSE(policy->IsPlayerGDPRConsent());
  EXPECT_FALSE(policy->IsSubjectToGDPR());
  EXPECT_TRUE(policy->IsPlayerCCPAConsent());
  const auto tapjoy = runner.GetTapjoyConsent();
  ASSERT_TRUE(tapjoy);
  EXPECT_EQ(tapjoy->IsSubjectToGDPR(), false);
  EXPECT_EQ(tapjoy->IsPlayerGDPRConsent(), false);
  EXPECT_FALSE(runner.Paused());
  // Has no value although Start was given "1.0".
  EXPECT_FALSE(runner.Version());
  EXPECT_FALSE(runner.GetLastBannerImpressionDetails());
  // The start has switched these class-wide values away from Native, which is why the fixture's
  // destructor puts them back.
  EXPECT_EQ(AdsRunnerBase::Implementation, InitializationConfiguration::Implementation::StavoQade);
  EXPECT_EQ(ConsentManager::Instance()->GetImplementation(), InitializationConfiguration::Implementation::StavoQade);
  runner.SetDefaultMediator(QADEConstants::Mediator::admob);
  EXPECT_EQ(AdsRunnerBase::DefaultMediatorType, QADEConstants::Mediator::admob);
}

}  // namespace
}  // namespace Qalvi::QADE::testing
