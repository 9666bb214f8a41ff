/*
 * Runs the Bugsnag adapter against the SDK object the fixture offers and checks what arrives
 * there: configuration, sessions, breadcrumbs and sent reports. The usual path is to build an
 * adapter, call Initialize and read the SDK's state; some tests act before Initialize or after
 * destroying the adapter, to pin down both ends of its life. Initialize brings a session with it
 * unless sessions are held or automatic capture is off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/Console.h"
#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapter.h"
#include "Source/Framework/Services/CrashReporter/Exceptions/CrashReporterExceptions.h"
#include "Source/Framework/Services/CrashReporter/tests/CrashReporterTestSupport.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class CrashReporterBugsnagAdapterTest : public Testing::CrashReporterTest {
 protected:
  // Options come through a shared pointer, so a test can change fields before passing them;
  // without an argument each call makes a new call to BugsnagOptions.
  std::unique_ptr<CrashReporterBugsnagAdapter> MakeAdapter(
      std::shared_ptr<CrashReporterBugsnagAdapterOptions> options = Testing::BugsnagOptions()) {
    return std::make_unique<CrashReporterBugsnagAdapter>(std::move(options));
  }

  static std::exception_ptr Failure() { return std::make_exception_ptr(std::runtime_error("boom")); }

  // Only for reports that have a Global section, since at() demands the key. The result refers
  // into the report, which has to outlive it.
  static const std::map<std::string, stavo::CrashMetadataValue>& GlobalOf(const stavo::CrashReport& report) {
    return report.Metadata().at("Global");
  }
};

TEST_F(CrashReporterBugsnagAdapterTest, StartsTheSdkWithTheOptionsDefaults) {
  auto adapter = MakeAdapter();
  adapter->Initialize();
  ASSERT_TRUE(Sdk().Configuration());
  const auto& configuration = *Sdk().Configuration();
  EXPECT_EQ(configuration.apiKey, Testing::ProjectKey);
  EXPECT_TRUE(configuration.autoDetectErrors);
  EXPECT_TRUE(configuration.enabledErrorTypes.anrs && configuration.enabledErrorTypes.crashes &&
              configuration.enabledErrorTypes.appHangs && configuration.enabledErrorTypes.thermalKills &&
              configuration.enabledErrorTypes.engineLogMessages && configuration.enabledErrorTypes.ooms);
  EXPECT_TRUE(configuration.autoTrackSessions);
  EXPECT_EQ(configuration.uniqueLogsTimePeriod, std::chrono::seconds(5));
  EXPECT_EQ(configuration.notifyLogLevel, stavo::LogType::Exception);
  EXPECT_EQ(configuration.releaseStage, "production");
  EXPECT_EQ(configuration.maximumBreadcrumbs, 50);
  // These three are only required to be filled in, so the test doesn't depend on the values of a
  // particular build.
  EXPECT_FALSE(configuration.scriptingBackend.empty());
  EXPECT_FALSE(configuration.runtimeVersion.empty());
  EXPECT_FALSE(configuration.apiCompatibilityLevel.empty());
}

TEST_F(CrashReporterBugsnagAdapterTest, ChangedOptionsReachTheSdk) {
  auto options = Testing::BugsnagOptions();
  options->AutoNotify = false;
  options->AutoDetectOOMs = false;
  options->AutoCaptureSessions = false;
  options->MaximumBreadcrumbs = 3;
  // The number ends up as a length of time: 9 here becomes a period of nine seconds, as the
  // default becomes five.
  options->UniqueLogsPerSecond = 9;
  options->NotifyLevel = stavo::LogType::Warning;
  auto adapter = MakeAdapter(options);
  adapter->Initialize();
  const auto& configuration = *Sdk().Configuration();
  EXPECT_FALSE(configuration.autoDetectErrors);
  // Turning off one error type must leave the others alone, hence the check on anrs next to it.
  EXPECT_FALSE(configuration.enabledErrorTypes.ooms);
  EXPECT_TRUE(configuration.enabledErrorTypes.anrs);
  EXPECT_FALSE(configuration.autoTrackSessions);
  EXPECT_EQ(configuration.maximumBreadcrumbs, 3);
  EXPECT_EQ(configuration.uniqueLogsTimePeriod, std::chrono::seconds(9));
  EXPECT_EQ(configuration.notifyLogLevel, stavo::LogType::Warning);
  EXPECT_FALSE(adapter->IsInitialized()) << "no session started on its own";
}

TEST_F(CrashReporterBugsnagAdapterTest, IsInitializedFromTheFirstSessionAndRaisesForEachSession) {
  // Keeps Initialize from starting a session, so the time before the first one can be observed.
  Sdk().HoldSessions(true);
  auto adapter = MakeAdapter();
  std::vector<AdapterNames> raised;
  adapter->OnAdapterInitialized().Subscribe(
      [&](ICrashReporterAdapter& sender, const CrashReporterAdapterInitializedEventArgs& args) {
        EXPECT_EQ(&sender, adapter.get());
        raised.push_back(args.Name);
      });
  // Set before there is a session to hold it: the adapter has to remember the id and apply it to
  // each session as it starts, while the log message sent next isn't kept.
  adapter->SetUserId("early-user");
  adapter->RecordLog("before the session");
  adapter->Initialize();
  EXPECT_FALSE(adapter->IsInitialized());

  ASSERT_TRUE(Sdk().StartSession());
  EXPECT_TRUE(adapter->IsInitialized());
  EXPECT_EQ(Sdk().CurrentSession()->User().id, "early-user");
  adapter->RecordLog("after the session");
  ASSERT_TRUE(Sdk().StartSession());
  EXPECT_EQ(Sdk().CurrentSession()->User().id, "early-user");

  // Two sessions give two events, so a subscriber must cope with being called more than once.
  EXPECT_THAT(raised, ElementsAre(AdapterNames::Bugsnag, AdapterNames::Bugsnag));
  ASSERT_EQ(Sdk().Breadcrumbs().size(), 1u) << "the log before the first session is dropped";
  EXPECT_EQ(Sdk().Breadcrumbs()[0].name, "Log");
  EXPECT_EQ(Sdk().Breadcrumbs()[0].type, stavo::BreadcrumbType::Log);
  EXPECT_THAT(Sdk().Breadcrumbs()[0].metadata, ElementsAre(Pair("message", "after the session")));
}

TEST_F(CrashReporterBugsnagAdapterTest, SetUserIdReachesTheCurrentSession) {
  auto adapter = MakeAdapter();
  adapter->Initialize();
  adapter->SetUserId("later-user");
  EXPECT_EQ(Sdk().CurrentSession()->User().id, "later-user");
  // The adapter is given only an id, so the user's other fields stay unset.
  EXPECT_FALSE(Sdk().CurrentSession()->User().email);
  EXPECT_FALSE(Sdk().CurrentSession()->User().name);
}

TEST_F(CrashReporterBugsnagAdapterTest, RecordExceptionCarriesContextAndMetadataUnderGlobal) {
  auto adapter = MakeAdapter();
  adapter->Initialize();
  adapter->RecordException(Failure(), CrashReporterMetadata{{"a", "1"}, {"b", "2"}}, "Shop");
  // The second report is sent bare to show that neither the context nor the metadata of the first
  // carries over.
  adapter->RecordException(Failure(), std::nullopt, std::nullopt);

  ASSERT_EQ(Sdk().SentReports().size(), 2u);
  const auto& report = Sdk().SentReports()[0];
  EXPECT_EQ(report.Severity(), stavo::CrashSeverity::Error);
  EXPECT_EQ(report.Context(), "Shop");
  EXPECT_THAT(GlobalOf(report), ElementsAre(Pair("a", stavo::CrashMetadataValue("1")),
                                            Pair("b", stavo::CrashMetadataValue("2"))));
  EXPECT_FALSE(Sdk().SentReports()[1].Context());
  EXPECT_TRUE(Sdk().SentReports()[1].Metadata().empty());
}

TEST_F(CrashReporterBugsnagAdapterTest, MetadataCallbacksRunPerReportTheLastOneOfAKeyOnly) {
  auto adapter = MakeAdapter();
  adapter->Initialize();
  // Counts the callback's runs. The first report must read "level 1" and the second "level 2",
  // which holds only if registration doesn't run the callback and each report runs it once.
  int level = 0;
  adapter->AddMetadata("level", [] { return std::string("first"); });
  adapter->AddMetadata("level", [&] { return "level " + std::to_string(++level); });
  adapter->AddMetadata("device", CrashReporterMetadata{{"model", "desk"}});

  adapter->RecordException(Failure(), std::nullopt, std::nullopt);
  adapter->RecordException(Failure(), std::nullopt, std::nullopt);
  // RemoveMetadata drops callbacks only: the third report lacks level but still has device, which
  // was given as a map.
  adapter->RemoveMetadata("level");
  adapter->RemoveMetadata("device");
  adapter->RecordException(Failure(), std::nullopt, std::nullopt);

  const auto& reports = Sdk().SentReports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(GlobalOf(reports[0]).at("level"), stavo::CrashMetadataValue("level 1"));
  EXPECT_EQ(GlobalOf(reports[1]).at("level"), stavo::CrashMetadataValue("level 2"));
  EXPECT_FALSE(GlobalOf(reports[2]).contains("level"));
  EXPECT_EQ(GlobalOf(reports[2]).at("device"), stavo::CrashMetadataValue(CrashReporterMetadata{{"model", "desk"}}))
      << "metadata given as a map stays";
}

TEST_F(CrashReporterBugsnagAdapterTest, AnOverriddenSectionTakesTheMetadata) {
  auto options = Testing::BugsnagOptions();
  // The section name replaces Global for both routes, metadata added to the adapter and metadata
  // passed with one exception.
  options->OverrideMetaDataSection = "Plovix";
  auto adapter = MakeAdapter(options);
  adapter->Initialize();
  adapter->AddMetadata("build", CrashReporterMetadata{{"number", "7"}});
  adapter->RecordException(Failure(), CrashReporterMetadata{{"a", "1"}}, std::nullopt);
  const auto& metadata = Sdk().SentReports().at(0).Metadata();
  EXPECT_TRUE(metadata.at("Plovix").contains("build"));
  EXPECT_TRUE(metadata.at("Plovix").contains("a"));
  EXPECT_FALSE(metadata.contains("Global"));
}

TEST_F(CrashReporterBugsnagAdapterTest, RefusesMissingArgumentsAndQids) {
  EXPECT_THROW(CrashReporterBugsnagAdapter(nullptr), Exceptions::CrashReporterInvalidArgumentException);
  auto adapter = MakeAdapter();
  try {
    // The explicitly typed empty callback selects the callback overload. Caught by hand rather
    // than with EXPECT_THROW so that the argument's name and the text can be checked.
    adapter->AddMetadata("key", CrashReporterDelegate::MetadataCallback());
    ADD_FAILURE() << "a missing callback is refused";
  } catch (const Exceptions::CrashReporterInvalidArgumentException& e) {
    EXPECT_EQ(e.ArgumentName(), "metadataCallback");
    EXPECT_EQ(e.Message(), "'metadataCallback' is NOT a valid argument.");
  }
  // Created just before SetQid, so that the captured texts hold its message alone.
  stavo::ConsoleCapture console;
  adapter->SetQid("qid-1");
  EXPECT_THAT(console.Texts(), ElementsAre("[Crashlytics] Bugsnag Adapter doesn't support qid"));
}

TEST_F(CrashReporterBugsnagAdapterTest, TheSdkOutlivingTheAdapterNoLongerCallsIt) {
  auto adapter = MakeAdapter();
  adapter->AddMetadata("key", [] { return std::string("value"); });
  adapter->Initialize();
  // Destruction must detach the adapter's handlers from the SDK; otherwise the session and the
  // report below would call into a destroyed object.
  adapter.reset();
  EXPECT_TRUE(Sdk().StartSession());
  Sdk().Notify(Failure(), stavo::CrashSeverity::Error, {});
  ASSERT_EQ(Sdk().SentReports().size(), 1u);
  // A callback for "key" had been registered, so empty metadata shows that it was no longer asked.
  EXPECT_THAT(Sdk().SentReports()[0].Metadata(), IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::Bugsnag
