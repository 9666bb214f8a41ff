#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Base/Culture.h"
#include "Source/Framework/Core/App/TVApp.h"
#include "Source/Framework/Core/App/TVAppStartup.h"
#include "Source/Framework/Core/App/tests/TVAppTestSupport.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::App::Testing {
namespace {

using ::testing::_;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Optional;

class TVAppStartupTest : public TVAppTest {
 protected:
  TVAppStartupTest() { startup_.OnInitCompleted().Subscribe([this] { journal.push_back("init completed"); }); }

  template <class T>
  static bool Loaded() {
    return ServiceLocator::Instance().HasService<T>();
  }
  static std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& part) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.find(part) != std::string::npos; });
    return static_cast<std::size_t>(found - lines.begin());
  }

  Core::Testing::LogCapture log_{&Logging::Logger::Factory::Create<TVApp>()};
  TVAppStartup startup_{Services()};
};

TEST_F(TVAppStartupTest, WithNothingToAskTheWholeStartUpRunsInsideInit) {
  startup_.Init(Config());

  EXPECT_TRUE(startup_.Initialized());
  EXPECT_EQ(journal, (std::vector<std::string>{"boot flow completed", "init completed"}));
  EXPECT_TRUE(Loaded<Svc::CoreCompliance::ITRVNCoreComplianceService>());
  EXPECT_TRUE(Loaded<Svc::Analytics::IAnalyticsService>());
  EXPECT_TRUE(Loaded<Svc::Compliance::IComplianceService>());
  EXPECT_TRUE(Loaded<ITaskSchedulerService>());
  EXPECT_TRUE(Loaded<Svc::CrashReporter::ICrashReporterService>());
  EXPECT_TRUE(Loaded<Svc::ABTest::IABTestService>());
  // Core compliance reported itself during tier 1: the check after tier 1 sees both flags.
  const auto lines = log_.All();
  const std::size_t tier1 = IndexOf(lines, "Completed loading Tier 1 core services...");
  ASSERT_LT(tier1 + 1, lines.size());
  EXPECT_THAT(lines[tier1 + 1], HasSubstr("=== CheckAndContinueLoadingTier2Services: [_flagTier1ServiceLoadCompleted:True]"
                                          "[_coreComplianceServiceLoadCompleted:True]"));
  EXPECT_LT(IndexOf(lines, "Completed starting Tier 3 core services..."), IndexOf(lines, "Loading Tier 4 core services..."));
}

TEST_F(TVAppStartupTest, EachGateHoldsTheStartUpUntilItsEventArrives) {
  coreCompliance->initializeWhileStarting = false;
  compliance->resolveWhileStarting = false;
  startup_.Init(Config());
  EXPECT_TRUE(Loaded<Svc::CoreCompliance::ITRVNCoreComplianceService>());
  EXPECT_FALSE(Loaded<Svc::Analytics::IAnalyticsService>());

  coreCompliance->initialized.Raise();
  EXPECT_TRUE(Loaded<Svc::Compliance::IComplianceService>());
  EXPECT_FALSE(Loaded<Svc::ABTest::IABTestService>());
  EXPECT_FALSE(startup_.Initialized());

  compliance->Resolve();
  EXPECT_TRUE(startup_.Initialized());
  EXPECT_TRUE(Loaded<Svc::ABTest::IABTestService>());

  compliance->Resolve();
  coreCompliance->initialized.Raise();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "init completed"), 1);
}

TEST_F(TVAppStartupTest, AnEmptyAppIdStopsInitAfterThePreparationsAndBeforeAnyTier) {
  bool initializerRan = false;
  struct Flagging final : IContextInitializer {
    explicit Flagging(bool& ran) : ran_(ran) {}
    void Initialize() override { ran_ = true; }
    bool& ran_;
  };
  try {
    startup_.Init(Config("", std::make_shared<Flagging>(initializerRan)));
    FAIL() << "no exception";
  } catch (const TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400005);
  }
  EXPECT_TRUE(initializerRan);
  EXPECT_FALSE(Loaded<Svc::CoreCompliance::ITRVNCoreComplianceService>());
  EXPECT_FALSE(startup_.Initialized());
}

TEST_F(TVAppStartupTest, TheAppIdAndRunModeNeedTheCoreAndAnalyticsContexts) {
  EXPECT_THROW(startup_.AppId(), TVException);

  TVAppStartup withoutAnalyticsContext(Services());
  ServiceLocator::Instance().Destroy();
  withoutAnalyticsContext.Init(Config("plovixa", nullptr));
  EXPECT_THROW(withoutAnalyticsContext.RunMode(), TVException);
  ServiceLocator::Instance().Destroy();

  startup_.Init(Config());
  EXPECT_THAT(startup_.AppId(), Optional(std::string("plovixa")));
  EXPECT_EQ(startup_.RunMode(), Infra::ApplicationInfo::RunMode());
}

TEST_F(TVAppStartupTest, ACrashReporterThatCannotStartLeavesTheStartUpGoing) {
  startup_.Init(Config("plovixa", std::make_shared<AnalyticsContextInitializer>(false)));
  EXPECT_TRUE(startup_.Initialized());
  EXPECT_FALSE(Loaded<Svc::CrashReporter::ICrashReporterService>());
  EXPECT_THAT(log_.Errors(), Contains(HasSubstr("The crash reporter could not be loaded; the start-up goes on without it.")));
}

TEST_F(TVAppStartupTest, AFailingContextInitializerIsLoggedAndTheStartUpGoesOn) {
  startup_.Init(Config("plovixa", std::make_shared<ThrowingContextInitializer>()));
  EXPECT_THAT(log_.Errors(),
              Contains(HasSubstr("ContextInitializer initializing has been failed with an exception: no settings here")));
  EXPECT_TRUE(startup_.Initialized());
}

TEST_F(TVAppStartupTest, TheForcedCultureIsTheInvariantOneInAnyCaseOrTheNamedOne) {
  for (const auto& [name, expected] : std::vector<std::pair<std::string, std::string>>{{"InVariant", ""}, {"de-DE", "de-DE"}}) {
    TVAppStartup startup(Services());
    startup.Init(Config("plovixa", AnalyticsContextWriter(), name));
    EXPECT_EQ(sys::CultureInfo::CurrentCulture().Name(), expected) << name;
    sys::CultureInfo::SetCurrentCulture(sys::CultureInfo::InvariantCulture());
    Clean();
  }
}

TEST_F(TVAppStartupTest, AnalyticsEventsFromTheDispatcherReachTheAnalyticsServiceWithTextValuesOnly) {
  startup_.Init(Config());
  using Entries = std::vector<std::pair<std::string, std::optional<std::string>>>;
  const Entries expected{{"count", std::nullopt}, {"event_name", "att_funnel"}, {"step", "query"}};
  EXPECT_CALL(*analytics, TrackEvent(std::string_view("att_funnel"),
                                     ::testing::ResultOf(Svc::Analytics::Testing::EntriesOf, expected)));

  EventDispatcher::DispatchEvent("analytics_event_track",
                                 {{"event_name", std::string("att_funnel")}, {"step", std::string("query")}, {"count", 3}});
  EventDispatcher::DispatchEvent("analytics_event_track", {{"step", std::string("no name")}});
}

TEST_F(TVAppStartupTest, ASecondInitWhileWaitingOrAfterCompletionLoadsNothingTwice) {
  coreCompliance->initializeWhileStarting = false;
  startup_.Init(Config());
  EXPECT_NO_THROW(startup_.Init(Config()));
  coreCompliance->initialized.Raise();
  EXPECT_TRUE(startup_.Initialized());
  EXPECT_NO_THROW(startup_.Init(Config()));
  EXPECT_THAT(log_.All(), Contains(HasSubstr("TovelGames Core App already initialized, skipping init this request!!!")));
}

TEST_F(TVAppStartupTest, TheTrackingPrePromptIsNotShownWhereTrackingIsUnsupportedAndTheFunnelHearsWhy) {
  startup_.Init(Config());
  std::vector<std::string> reasons;
  EXPECT_CALL(*analytics, TrackEvent(std::string_view("att_funnel"), _))
      .WillRepeatedly([&reasons](std::string_view, const std::optional<Svc::Analytics::AnalyticsStringMap>& data) {
        if (const auto* reason = data ? data->Find("reason") : nullptr) reasons.push_back(reason->value_or(""));
      });
  ON_CALL(*coreCompliance, IsAppleAppTrackingSupportedOnCurrentDevice()).WillByDefault(::testing::Return(false));

  EXPECT_FALSE(startup_.ShouldShowAppleAppTrackingTransparencyPopup());
  EXPECT_EQ(reasons, std::vector<std::string>{"not_supported"});
  EXPECT_THAT(log_.All(), Contains(HasSubstr("=== Checking parameters for ShouldShowAppleAppTrackingTransparencyPopup call "
                                             "(shouldShow: False)")));
}

}  // namespace
}  // namespace TovelGames::Framework::Core::App::Testing
