/*
 * Runs the service through its start, restart and stop to check what each does with dependencies,
 * settings, saved values and error texts. Tests put saved values into the persistence before the
 * start, which is when the service reads them, and afterwards read the same keys back to see what
 * it wrote. The first test injects the dependencies by hand and calls Start and Destroy itself;
 * the later tests that need a running service use Load.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Base/Exception.h"
#include "Source/Framework/Core/Errors/TVErrorRepository.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Brisquel/tests/BrisquelServiceTest.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

using BrisquelStartTest = BrisquelServiceTest;

// The container refuses to load a service whose dependency is not registered; a service started outside
// it names what it lacks.
TEST_F(BrisquelStartTest, AMissingDependencyIsNamedAndLeavesTheServiceUnstarted) {
  struct Case {
    bool withUser;
    bool withAnalytics;
    const char* missing;
  };
  // With both services missing only IUserService is named: the start reports the first gap and
  // goes no further.
  const Case cases[] = {{false, true, "IUserService"}, {true, false, "IAnalyticsService"}, {false, false, "IUserService"}};
  // A service that never started must not write its empty report times over the saved ones, so
  // this entry has to outlive every Destroy below.
  persistence->SetString(Consts::PersistencyReportedUsersInfo, std::string(R"({"p2":1700000000})"), true);
  for (const Case& c : cases) {
    console.Clear();
    auto bare = std::make_shared<BrisquelService>(backEnd.UrlMappings());
    // The slots are told apart by position: 0 is persistence, 1 the user service, 2 analytics.
    const auto slots = bare->DependencySlots();
    slots[0]->Inject(persistence);
    if (c.withUser) slots[1]->Inject(std::make_shared<User::Testing::FixedUserService>());
    if (c.withAnalytics) slots[2]->Inject(analytics);
    bare->Start();
    EXPECT_EQ(LinesWith(std::string("Service dependency did not work for ") + c.missing), 1U) << c.missing;
    EXPECT_EQ(LinesWith("Service dependency did not work for"), 1U) << c.missing;
    EXPECT_THROW(bare->ReportUser(ReportUserData("p2", "rude", {}, "en", "Bo"), {}, {}),
                 sys::InvalidOperationException);
    bare->Destroy();
    EXPECT_EQ(SavedJson(Consts::PersistencyReportedUsersInfo), Json({{"p2", kStart}})) << c.missing;
  }
  EXPECT_EQ(backEnd.Count(), 0U);
}

// The hosts are the deployment's: without them no environment has a base URL.
TEST_F(BrisquelStartTest, TheHostsComeFromTheContext) {
  EXPECT_TRUE(Consts::Api::UrlMappings().empty());
  const std::string base = backEnd.UrlMappings().at(Core::Infra::Environment::Production);
  PutSetting(Consts::Context::KeySandboxBaseUrl, sys::Object(base + "sandbox"));
  PutSetting(Consts::Context::KeyProductionBaseUrl, sys::Object(base + "production"));
  using Core::Infra::Environment;
  // Three environments share the sandbox host. The two suffixes differ, so a swapped mapping would
  // show.
  const std::map<Environment, std::string> expected{{Environment::Development, base + "sandbox"},
                                                   {Environment::Test, base + "sandbox"},
                                                   {Environment::Staging, base + "sandbox"},
                                                   {Environment::Production, base + "production"}};
  EXPECT_EQ(Consts::Api::UrlMappings(), expected);
}

TEST_F(BrisquelStartTest, AStoredValueThatCannotBeReadIsLoggedResetAndSaved) {
  struct Case {
    std::string_view key;
    const char* stored;
    Json reset;
  };
  // Some values are broken JSON, others parse but have the wrong shape, such as a text where a
  // time belongs. Both kinds end in the same reset. An ordered_json compares members in order, so
  // the order in the first reset counts too.
  const Case cases[] = {
      {Consts::PersistencyUserStateData, "{not json",
       Json::parse(R"({"incidentTag":null,"isInformed":false,"reasonId":null,"state":"CLEAR","expireTimestamp":null})")},
      {Consts::PersistencyReportedUsersInfo, R"({"x":"yesterday"})", Json::object()},
      {Consts::PersistencyReportedGroupsInfo, "[1]", Json::object()},
      {Consts::PersistencyReportedMessagesInfo, "{not json", Json::object()},
      {Consts::PersistencyUserIncidentTagsToInform, R"({"t1":1})", Json::array()},
      {Consts::PersistencyUserIncidentTagPayloadToInform, "[", Json::object()},
      {Consts::PersistencyGroupIncidentTagsToInform, R"([{"GroupId":1}])", Json::array()},
  };
  for (const Case& c : cases) persistence->SetString(c.key, std::string(c.stored), true);
  Core::Logging::Logger& log = Core::Logging::Logger::Factory::Create<BrisquelService>();
  // The level has to be set before Load, because the unreadable values are logged while the
  // service starts.
  log.SetLevel(Core::Logging::LogLevel::Info);
  Load();
  log.SetLevel(std::nullopt);

  EXPECT_EQ(LinesWith("The persist data is not valid. Exception : "), std::size(cases));
  for (const Case& c : cases) EXPECT_EQ(SavedJson(c.key), c.reset) << c.key;
  Host().RunFrames(3);
  EXPECT_EQ(backEnd.Count(), 0U);
  // The stored entry for "x" was dropped with its unreadable time, so it blocks no report.
  EXPECT_TRUE(service->CanReportUser("x"));
}

TEST_F(BrisquelStartTest, StartRegistersTheErrorTextsForCallersOnce) {
  Load();
  // A second start in the same process must leave the registered texts as they were.
  Restart();
  Core::TVErrorRepository& repository = Core::TVErrorRepository::Instance();
  EXPECT_EQ(repository.GetErrorMessage(80000, {sys::Object(std::string("x"))}), "Couldn't submit the report: \"x\"");
  EXPECT_EQ(repository.GetErrorMessage(80001, {sys::Object(std::string("CLEAR"))}),
            "User state couldn't be fetched, using state : \"CLEAR\"");
  EXPECT_EQ(repository.GetErrorMessage(80002, {sys::Object(std::string("t1"))}),
            "Server is not set as informed about the incident : \"t1\"");
}

TEST_F(BrisquelStartTest, StoppingSavesTheReportTimes) {
  Load();
  int successes = 0;
  service->ReportMessage(ReportMessageData("p2", "rude", "m1", "hi", "g1", {}, "en"), [&] { ++successes; }, {});
  Await([&] { return successes == 1; });
  // With the key removed, the value found after Destroy can only have been written by the stop.
  persistence->Remove(Consts::PersistencyReportedMessagesInfo);
  Core::ServiceLocator::Instance().Destroy();
  EXPECT_EQ(SavedJson(Consts::PersistencyReportedMessagesInfo), Json({{"m1", kStart}}));
  // The message report names p2 as well, yet only m1 gets a report time.
  EXPECT_EQ(SavedJson(Consts::PersistencyReportedUsersInfo), Json::object());

  Restart();
  // The clock still stands at kStart, so no time has passed since m1's saved report.
  EXPECT_FALSE(service->CanReportMessage("m1"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Brisquel
