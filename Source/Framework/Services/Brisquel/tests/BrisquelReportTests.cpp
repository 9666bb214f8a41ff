#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Services/Brisquel/tests/BrisquelServiceTest.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Pair;
using Analytics::Testing::EntriesOf;

class BrisquelReportTest : public BrisquelServiceTest {
 protected:
  void SetUp() override {
    BrisquelServiceTest::SetUp();
    Load();
  }

  struct Kind {
    const char* name;
    const char* path;
    std::function<void(IBrisquelService&, const std::string& id, IBrisquelService::SuccessCallback,
                       IBrisquelService::ErrorCallback)>
        report;
    std::function<bool(IBrisquelService&, const std::string& id)> canReport;
    const char* savedKey;
    const char* event;
    const char* idParameter;
  };

  static std::vector<Kind> Kinds() {
    return {
        {"player", Fake::ReportUser,
         [](IBrisquelService& s, const std::string& id, auto ok, auto fail) {
           s.ReportUser(ReportUserData(id, "rude", {}, "en", "Bo"), ok, fail);
         },
         [](IBrisquelService& s, const std::string& id) { return s.CanReportUser(id); }, "reported_users_info",
         "report_user_complaints", "reported_user_id"},
        {"group", Fake::ReportGroup,
         [](IBrisquelService& s, const std::string& id, auto ok, auto fail) {
           s.ReportGroup(ReportGroupData("p2", "rude", id, {}, "en", "n", "d", "m"), ok, fail);
         },
         [](IBrisquelService& s, const std::string& id) { return s.CanReportGroup(id); }, "reported_groups_info",
         "report_group_complaints", "reported_group_id"},
        {"message", Fake::ReportMessage,
         [](IBrisquelService& s, const std::string& id, auto ok, auto fail) {
           s.ReportMessage(ReportMessageData("p2", "rude", id, "hi", "g1", {}, "en"), ok, fail);
         },
         [](IBrisquelService& s, const std::string& id) { return s.CanReportMessage(id); },
         "reported_messages_info", "report_message_complaints", "reported_message_id"},
    };
  }
};

TEST_F(BrisquelReportTest, AnAcceptedReportStartsTheTargetsCooldown) {
  for (const Kind& kind : Kinds()) {
    EXPECT_TRUE(kind.canReport(*service, "x")) << kind.name << ": never reported";
    EXPECT_CALL(*analytics, TrackEvent(std::string_view(kind.event), _))
        .WillOnce([&](std::string_view, const std::optional<Analytics::AnalyticsStringMap>& parameters) {
          EXPECT_THAT(EntriesOf(parameters),
                      ElementsAre(Pair(kind.idParameter, "x"), Pair("other_details", "rude")));
        });
    int successes = 0;
    kind.report(*service, "x", [&] { ++successes; }, [](std::int32_t code) { ADD_FAILURE() << code; });
    Await([&] { return successes == 1; });
    EXPECT_EQ(SavedJson(kind.savedKey), Json({{"x", kStart}})) << kind.name;
    ::testing::Mock::VerifyAndClearExpectations(analytics.get());

    struct Case {
      std::int64_t secondsLater;
      bool canReport;
    };
    for (const Case c : {Case{86399, false}, Case{86400, true}}) {
      Host().SetWallClock(sys::DateTime(
          sys::DateTime::UnixEpochTicks + (kStart + c.secondsLater) * sys::TimeSpan::TicksPerSecond,
          sys::DateTimeKind::Utc));
      EXPECT_EQ(kind.canReport(*service, "x"), c.canReport) << kind.name << " after " << c.secondsLater << " s";
    }
    EXPECT_TRUE(kind.canReport(*service, "other")) << kind.name;
    Host().SetWallClock(sys::DateTime(sys::DateTime::UnixEpochTicks + kStart * sys::TimeSpan::TicksPerSecond,
                                      sys::DateTimeKind::Utc));
  }
}

TEST_F(BrisquelReportTest, ARefusedReportHandsOverTheCodeAndStartsNoCooldown) {
  for (const Kind& kind : Kinds()) {
    backEnd.Fail(kind.path);
    std::optional<std::int32_t> code;
    kind.report(*service, "x", [] { ADD_FAILURE(); }, [&](std::int32_t error) { code = error; });
    Await([&] { return code.has_value(); });
    EXPECT_EQ(code, Fake::FailureCode) << kind.name;
    EXPECT_TRUE(kind.canReport(*service, "x")) << kind.name;
    EXPECT_EQ(Saved(kind.savedKey), std::nullopt) << kind.name;
  }
}

TEST_F(BrisquelReportTest, LimitsAndReasonsComeFromTheSettings) {
  PutSetting(Consts::Context::KeyUserReportTimeLimitSeconds, sys::Object(std::int64_t{10}));
  const std::vector<ReportReason> reasons{{"spam", "Spam", ""}};
  PutSetting(Consts::Context::KeyGroupReportReasons, sys::Object(reasons));
  int successes = 0;
  service->ReportUser(ReportUserData("x", "rude", {}, "en", "Bo"), [&] { ++successes; }, {});
  Await([&] { return successes == 1; });
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(10));
  EXPECT_TRUE(service->CanReportUser("x"));
  EXPECT_EQ(service->GetReportGroupReasons(), reasons);
  EXPECT_EQ(service->GetReportUserReasons(),
            (std::vector<ReportReason>{{"inappropriate_name", "Inappropriate or rude name", ""}, {"other", "Other", ""}}));

  PutSetting(Consts::Context::KeyMessageReportTimeLimitSeconds, sys::Object(10));
  PutSetting(Consts::Context::KeyMessageReportReasons, sys::Object(std::string("spam")));
  EXPECT_THROW(service->CanReportMessage("x"), sys::InvalidCastException);
  EXPECT_THROW(service->GetReportMessageReasons(), sys::InvalidCastException);
}

TEST_F(BrisquelReportTest, RequestBodiesCarryTheRecordsUnderTheBackEndsNames) {
  ReportUserData user("p2", "rude", {}, "de", "Bo");
  user.Categories.Set("name", "Name");
  user.AddAdditionalInformations("q-reporter", "me@x", "q-reported", {});
  user.Payload.Set("level", 3);
  ReportGroupData group("p2", "rude", "g1", {}, "de", "Guild", "About", "Hello");
  group.AddAdditionalInformations("q-reporter", "me@x", "q-reported", {});
  service->ReportUser(user, {}, {});
  service->ReportGroup(group, {}, {});
  AwaitRequests(Fake::ReportUser, 1);
  AwaitRequests(Fake::ReportGroup, 1);

  const Json userBody = backEnd.BodiesTo(Fake::ReportUser)[0];
  EXPECT_EQ(userBody["userId"], "u1");
  EXPECT_EQ(userBody["sdkVersion"], "4.6.0");
  EXPECT_EQ(userBody["reportedUserId"], "p2");
  EXPECT_EQ(userBody["userName"], "Bo");
  EXPECT_EQ(userBody["qalviAppId"], "qapp");
  EXPECT_EQ(userBody["reporterQId"], "q-reporter");
  EXPECT_EQ(userBody["reporterEmail"], "me@x");
  EXPECT_EQ(userBody["reportedQId"], "q-reported");
  EXPECT_EQ(userBody["categories"], Json({{"name", "Name"}}));
  EXPECT_EQ(userBody["payload"], Json({{"level", 3}}));

  const Json groupBody = backEnd.BodiesTo(Fake::ReportGroup)[0];
  EXPECT_EQ(groupBody["reportedGroupId"], "g1");
  EXPECT_EQ(groupBody["reportedUserId"], "p2");
  EXPECT_EQ(groupBody["groupName"], "Guild");
  EXPECT_EQ(groupBody["groupDescription"], "About");
  EXPECT_EQ(groupBody["groupMessage"], "Hello");
  EXPECT_EQ(groupBody["reporterQId"], "q-reporter");
  EXPECT_EQ(groupBody["reportedQId"], "q-reported");
}

TEST_F(BrisquelReportTest, AnAppIdMissingAtTheFirstRequestIsReadAgainLater) {
  Core::ServiceLocator::Instance().Destroy();
  Core::Context::GetInstance().RemoveData(Consts::Context::Name, Consts::Context::KeyQalviAppId);
  Load();
  EXPECT_EQ(LinesWith("The value of QalviAppId in BrisquelServiceConsts Context is invalid or doesn't exists"), 1U);
  service->ReportUser(ReportUserData("p2", "rude", {}, "en", "Bo"), {}, {});
  AwaitRequests(Fake::ReportUser, 1);
  PutSetting(Consts::Context::KeyQalviAppId, sys::Object(std::string("qapp")));
  service->ReportUser(ReportUserData("p3", "rude", {}, "en", "Bo"), {}, {});
  AwaitRequests(Fake::ReportUser, 2);
  const auto bodies = backEnd.BodiesTo(Fake::ReportUser);
  EXPECT_EQ(bodies[0]["qalviAppId"], "");
  EXPECT_EQ(bodies[1]["qalviAppId"], "qapp");
}

TEST_F(BrisquelReportTest, TheTimeOutSettingBoundsEveryRequest) {
  PutSetting(Consts::Context::KeyUserHttpTimeOutLimitSeconds, sys::Object(std::int64_t{1}));
  Restart();
  stavo::testing::HttpAnswer slow = Fake::Success();
  slow.delay = std::chrono::seconds(4);
  backEnd.Answer(Fake::ReportUser, slow);
  std::optional<std::int32_t> code;
  service->ReportUser(ReportUserData("p2", "rude", {}, "en", "Bo"), [] { ADD_FAILURE(); },
                      [&](std::int32_t error) { code = error; });
  Await([&] { return code.has_value(); });
  EXPECT_TRUE(service->CanReportUser("p2"));

  PutSetting(Consts::Context::KeyUserHttpTimeOutLimitSeconds, sys::Object(std::string("10")));
  EXPECT_THROW(BrisquelService(backEnd.UrlMappings()), sys::InvalidCastException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Brisquel
