#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Brisquel/Api/BrisquelRequests.h"
#include "Source/Framework/Services/Brisquel/Api/BrisquelResponses.h"
#include "Source/Framework/Services/Brisquel/Records/StateData.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

using Json = nlohmann::ordered_json;

TEST(BrisquelStateDataTest, PredicatesCompareTheStateExactly) {
  struct Case {
    const char* state;
    bool clear, warned, banned, bannedPermanently, muted, mutedPermanently;
  };
  const Case cases[] = {
      {"CLEAR", true, false, false, false, false, false},
      {"WARNED", false, true, false, false, false, false},
      {"BANNED", false, false, true, false, false, false},
      {"BANNED_PERMANENTLY", false, false, false, true, false, false},
      {"MUTED", false, false, false, false, true, false},
      {"MUTED_PERMANENTLY", false, false, false, false, false, true},
      {"banned", false, false, false, false, false, false},
      {"", false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const UserStateData state{std::string(c.state)};
    EXPECT_EQ(state.IsClear(), c.clear) << c.state;
    EXPECT_EQ(state.IsWarned(), c.warned) << c.state;
    EXPECT_EQ(state.IsBanned(), c.banned) << c.state;
    EXPECT_EQ(state.IsBannedPermanently(), c.bannedPermanently) << c.state;
    EXPECT_EQ(state.IsMuted(), c.muted) << c.state;
    EXPECT_EQ(state.IsMutedPermanently(), c.mutedPermanently) << c.state;
    EXPECT_FALSE(state.IsInformed());
  }
}

TEST(BrisquelStateDataTest, PlayerStateKeepsItsJsonNamesAcrossASave) {
  const UserStateData held(std::string("t1"), true, std::string("r1"), "MUTED", 1700000100);
  const Json saved = held;
  EXPECT_EQ(saved, Json::parse(R"({"incidentTag":"t1","isInformed":true,"reasonId":"r1","state":"MUTED",
                                   "expireTimestamp":1700000100})"));
  UserStateData read{"CLEAR"};
  read.ReadJsonMembers(saved);
  EXPECT_EQ(read.incidentTag, "t1");
  EXPECT_TRUE(read.IsInformed());
  EXPECT_EQ(read.reasonId, "r1");
  EXPECT_TRUE(read.IsMuted());
  EXPECT_EQ(read.expireTimestamp, 1700000100);

  const Json fresh = UserStateData("CLEAR");
  EXPECT_EQ(fresh, Json::parse(R"({"incidentTag":null,"isInformed":false,"reasonId":null,"state":"CLEAR",
                                   "expireTimestamp":null})"));
  EXPECT_THROW(read.ReadJsonMembers(Json::parse(R"({"isInformed":"yes"})")), Json::type_error);
}

TEST(BrisquelMessagesTest, ValidationStringsAreTheSignedValues) {
  StateResponse muted;
  muted.responseTimestamp = 42;
  muted.state = "MUTED";
  EXPECT_EQ(muted.CreateValidationString(""), "42-MUTED-");

  UserInformedResponse informed;
  informed.responseTimestamp = 42;
  EXPECT_EQ(informed.CreateValidationString("s"), "42-s");
  EXPECT_EQ(ReportGroupResponse().CreateValidationString(""), "0-");

  ReportCategoriesResponse categories;
  EXPECT_EQ(categories.CreateValidationString("s"), std::nullopt);
  categories.categories.emplace();
  EXPECT_EQ(categories.CreateValidationString("s"), std::nullopt);
  categories.categories->Set("spam", "Spam");
  categories.categories->Set("abuse", "Abuse");
  EXPECT_EQ(categories.CreateValidationString("s"), "spam-Spamabuse-Abuse");
}

// Requests read the application's facts from the running engine and its settings.
class BrisquelRequestTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Core::Context::GetInstance().CreateContext("ctx/common");
    Core::Context::GetInstance().PutData("ctx/common", "appid", sys::Object(std::string("plovix")));
  }
  void TearDown() override {
    Core::Context::Destroy();
    EngineTest::TearDown();
  }
};

TEST_F(BrisquelRequestTest, ValidationRulesAddTheCallsOwnMembers) {
  const ReportData full("u1", "4.6.0", "qapp");
  const ReportData noApp("u1", "4.6.0", "");
  const ReportUserData user("p2", "other", {}, "en", "Bo");
  const ReportGroupData group("p2", "other", "g1", {}, "en", "n", "d", "m");
  const ReportMessageData message("p2", "other", "m1", "hi", "g1", {}, "en");
  struct Case {
    const char* name;
    bool valid;
    bool expected;
  };
  const Case requests[] = {
      {"user report", ReportUserRequest(full, user).Validate(), true},
      {"user report without app", ReportUserRequest(noApp, user).Validate(), false},
      {"user report without target", ReportUserRequest(full, ReportUserData("", "other", {}, "en", "Bo")).Validate(),
       false},
      {"group report", ReportGroupRequest(full, group).Validate(), true},
      {"group report without app", ReportGroupRequest(noApp, group).Validate(), false},
      {"message report", ReportMessageRequest(full, message).Validate(), true},
      {"message report without app", ReportMessageRequest(noApp, message).Validate(), false},
      {"user informed", UserInformedRequest(full, ReportUserInformedData("t")).Validate(), true},
      {"user informed without tag", UserInformedRequest(full, ReportUserInformedData("")).Validate(), false},
      {"group informed without tag", GroupInformedRequest(full, ReportGroupInformed("g", "")).Validate(), false},
      {"group state without app", GroupStateRequest(noApp, ReportGroupState("g")).Validate(), true},
      {"without player", ReportCategoriesRequest(ReportData("", "4.6.0", "qapp"), "en").Validate(), false},
  };
  for (const Case& c : requests) EXPECT_EQ(c.valid, c.expected) << c.name;

  StateResponse state;
  state.status = "ok";
  InformedResponse informedAnswer;
  informedAnswer.status = "ok";
  ReportCategoriesResponse categories;
  categories.status = "ok";
  EXPECT_FALSE(state.Validate());
  EXPECT_FALSE(informedAnswer.Validate());
  EXPECT_FALSE(categories.Validate());
  state.state = "CLEAR";
  informedAnswer.newState = "CLEAR";
  categories.categories.emplace().Set("spam", "Spam");
  EXPECT_TRUE(state.Validate());
  EXPECT_TRUE(informedAnswer.Validate());
  EXPECT_TRUE(categories.Validate());
  EXPECT_FALSE(ReportUserResponse().Validate());
}

TEST(BrisquelMessagesTest, AnswersAreReadUnderTheirJsonNames) {
  UserStateResponse state;
  state.ReadJsonMembers(Json::parse(R"({"status":"ok","state":"BANNED","expireTimestamp":99,"reasonId":"r",
                                        "incidentTag":"t","isInformed":true})"));
  EXPECT_EQ(state.state, "BANNED");
  EXPECT_EQ(state.expireTimeStamp, 99);
  EXPECT_EQ(state.reasonId, "r");
  EXPECT_EQ(state.incidentTag, "t");
  EXPECT_TRUE(state.isInformed);

  ReportCategoriesResponse categories;
  EXPECT_THROW(categories.ReadJsonMembers(Json::parse(R"({"categories":["spam"]})")), Json::type_error);
  EXPECT_THROW(categories.ReadJsonMembers(Json::parse(R"({"categories":{"spam":1}})")), Json::type_error);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Brisquel
