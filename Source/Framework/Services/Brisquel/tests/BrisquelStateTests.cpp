/*
 * Follows player and group states from the back-end to the caller, and acknowledgements back
 * again. A player call is answered at once with the held state and again when the fetch succeeds;
 * a group with nothing held is answered only by the fetch. Failed exchanges are logged and retried
 * after waits in scaled time, so a test first awaits the log line and then advances the clock.
 * Acknowledgements are saved until the back-end accepts them, which lets a later start send them
 * again. The service holds one group's state at a time, and many of the group tests turn on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Base/LogRedaction.h"
#include "Engine/Core/Time.h"
#include "Source/Framework/Services/Brisquel/tests/BrisquelServiceTest.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Pair;
using Analytics::Testing::EntriesOf;

class BrisquelStateTest : public BrisquelServiceTest {
 protected:
  // The base has to run first: it destroys whatever the container holds, which would include a
  // service loaded before it.
  void SetUp() override {
    BrisquelServiceTest::SetUp();
    Load();
  }

  // The retry reaches the back-end once `wait` scaled seconds have passed, not a second before.
  void ExpectRetryAfter(const char* path, double wait) {
    // For a wait of 60, one frame of 59 seconds must send nothing and one more second must send
    // the retry. Await the failure's log line before calling this, or the time may pass before the
    // retry has begun to wait.
    const std::size_t sent = backEnd.CountTo(path);
    Advance(wait - 1);
    ExpectNoRequestBeyond(path, sent);
    Advance(1);
    AwaitRequests(path, sent + 1);
  }

  // The callback keeps a reference to `answers`, so the vector must outlive the last answer. The
  // vector's type picks the player or the group overload.
  BrisquelServiceConsts::UserStateCallback Record(std::vector<UserStateData>& answers) {
    return [&answers](const UserStateData& state) { answers.push_back(state); };
  }
  BrisquelServiceConsts::GroupStateCallback Record(std::vector<GroupStateData>& answers) {
    return [&answers](const GroupStateData& state) { answers.push_back(state); };
  }

  // Holds the back-end's player state `state` with incident "t1".
  void HoldPlayerState(const std::string& state) {
    // Two answers are awaited: the first is the state held before the call, the second the
    // back-end's. Stopping at one would leave the old state held.
    backEnd.Answer(Fake::UserState, StateAnswer(state));
    std::vector<UserStateData> answers;
    service->GetUserState(Record(answers), ReportUserStateData());
    Await([&] { return answers.size() == 2; });
  }
  // One answer is enough here, provided the group is not held yet. For a group already held, that
  // answer would be the old state, and nothing would be fetched.
  void HoldGroupState(const std::string& groupId, const std::string& state, const std::string& tag) {
    backEnd.Answer(Fake::GroupState, StateAnswer(state, tag));
    std::vector<GroupStateData> answers;
    service->GetGroupState(ReportGroupState(groupId), Record(answers));
    Await([&] { return answers.size() == 1; });
  }
};

TEST_F(BrisquelStateTest, CooldownsGrowToTenMinutesAndStayThere) {
  // Index 50 shows that any index past the last step gives the last wait instead of running off
  // the end.
  const std::pair<int, std::int64_t> cases[] = {{0, 60}, {1, 300}, {2, 600}, {3, 600}, {50, 600}};
  for (const auto& [index, wait] : cases) EXPECT_EQ(BrisquelService::GetCoolDownDurationSeconds(index), wait) << index;
}

TEST_F(BrisquelStateTest, AFailureIsLoggedByItsExchangeNeverByTheAnswersBody) {
  // The body names a player, so the log may carry only its length and fingerprint, which still let
  // two equal answers be recognised.
  const std::string body = R"({"status":"error","errorCode":10004,"errorMessage":"player p-77 is banned"})";
  backEnd.Answer(Fake::UserState, stavo::testing::HttpAnswer{500, {}, body, {}});
  std::vector<UserStateData> answers;
  service->GetUserState(Record(answers), ReportUserStateData());
  AwaitLines("syncUserStateData failed. Will try again in 60 secs. Details: POST /user/get-state, Network, "
             "response " + std::to_string(body.size()) + " bytes #" + sys::LogRedaction::Fingerprint(body),
             1);
  EXPECT_EQ(LinesWith("p-77"), 0U);
}

TEST_F(BrisquelStateTest, FailedPlayerStateFetchesAreRetriedAfterGrowingWaitsUntilOneSucceeds) {
  backEnd.Fail(Fake::UserState);
  std::vector<UserStateData> answers;
  service->GetUserState(Record(answers), ReportUserStateData(PayloadOf({{"screen", "chat"}})));
  // The callback has run before GetUserState returns, with CLEAR because nothing was fetched yet.
  // The failure itself adds no answer.
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_TRUE(answers[0].IsClear());
  AwaitLines("syncUserStateData failed. Will try again in 60 secs. Details: ", 1);
  EXPECT_EQ(backEnd.BodiesTo(Fake::UserState)[0]["payload"], Json({{"screen", "chat"}}));

  // While the retry waits, a call gets the held state only.
  service->GetUserState(Record(answers), ReportUserStateData());
  EXPECT_EQ(answers.size(), 2U);

  // The console is not cleared between steps, so the counts add up: the waits run 60, 300, 600,
  // 600, and the second 600 is awaited as two lines.
  ExpectRetryAfter(Fake::UserState, 60);
  AwaitLines("Will try again in 300 secs", 1);
  ExpectRetryAfter(Fake::UserState, 300);
  AwaitLines("Will try again in 600 secs", 1);
  ExpectRetryAfter(Fake::UserState, 600);
  AwaitLines("Will try again in 600 secs", 2);
  backEnd.Answer(Fake::UserState, StateAnswer("MUTED"));
  ExpectRetryAfter(Fake::UserState, 600);
  // Two answers came from held states and one from the success: the first call's fetch lives
  // through all four failures, while the second call added no fetch of its own.
  Await([&] { return answers.size() == 3; });
  EXPECT_TRUE(answers[2].IsMuted());
  EXPECT_EQ(answers[2].expireTimestamp, kStart + 3600);
  EXPECT_EQ(SavedJson(Consts::PersistencyUserStateData)["state"], "MUTED");

  // The success reset the series.
  backEnd.Fail(Fake::UserState);
  service->GetUserState(Record(answers), ReportUserStateData());
  EXPECT_TRUE(answers.back().IsMuted());
  // The first such line dates from the start of the test. The space after 60 keeps the 600 lines
  // from matching.
  AwaitLines("Will try again in 60 secs", 2);
  ExpectRetryAfter(Fake::UserState, 60);
}

TEST_F(BrisquelStateTest, ATimeScaleOfZeroHoldsEveryRetry) {
  backEnd.Fail(Fake::UserState);
  service->GetUserState({}, ReportUserStateData());
  AwaitLines("syncUserStateData failed", 1);
  stavo::Time::SetTimeScale(0);
  // At scale 0 even 1000 seconds do not use up the wait of 60. Back at scale 1, 60 seconds are
  // enough.
  Advance(1000);
  ExpectNoRequestBeyond(Fake::UserState, 1);
  stavo::Time::SetTimeScale(1);
  Advance(60);
  AwaitRequests(Fake::UserState, 2);
}

TEST_F(BrisquelStateTest, AWarnedPlayerWhoseAcknowledgementIsPendingIsShownClearUntilTheBackEndAnswers) {
  HoldPlayerState("WARNED");
  backEnd.Fail(Fake::UserInformed);
  service->SetUserInformed({});
  // No scaled time passes after this, so the acknowledgement of t1 stays pending for the rest of
  // the test.
  AwaitLines("setUserIncidentTagInformed failed. Will try again in 60 secs", 1);

  backEnd.Answer(Fake::UserState, StateAnswer("BANNED", "t2"));
  std::vector<UserStateData> answers;
  service->GetUserState(Record(answers), ReportUserStateData());
  ASSERT_EQ(answers.size(), 1U);
  // Only the state and the informed flag are changed for the caller; tag, reason and expiry are
  // still those of the held warning.
  EXPECT_TRUE(answers[0].IsClear());
  EXPECT_TRUE(answers[0].IsInformed());
  EXPECT_EQ(answers[0].incidentTag, "t1");
  EXPECT_EQ(answers[0].reasonId, "r1");
  EXPECT_EQ(answers[0].expireTimestamp, kStart + 3600);
  Await([&] { return answers.size() == 2; });
  // The pending acknowledgement is for t1, so the new incident t2 is shown as the back-end sent
  // it.
  EXPECT_TRUE(answers[1].IsBanned());
  EXPECT_EQ(answers[1].incidentTag, "t2");
}

TEST_F(BrisquelStateTest, APlayersAcknowledgementIsSentOnceAndForgottenWhenAccepted) {
  HoldPlayerState("WARNED");
  backEnd.Answer(Fake::UserInformed,
                 Fake::Success({{"incidentTag", "t1"}, {"previousState", "WARNED"}, {"newState", "CLEAR"}}));
  // The expectation must be in place before the call that triggers the event. The back-end's
  // answer has no reason, so "r1" has to come from the held state.
  EXPECT_CALL(*analytics, TrackEvent(std::string_view("report_user_state"), _))
      .WillOnce([](std::string_view, const std::optional<Analytics::AnalyticsStringMap>& parameters) {
        EXPECT_THAT(EntriesOf(parameters), ElementsAre(Pair("action_type", "GET_INFORMED"), Pair("prev_state", "WARNED"),
                                                       Pair("new_state", "CLEAR"), Pair("reason_id", "r1")));
      });

  service->SetUserInformed(PayloadOf({{"seen", true}}));
  // The tag and payload are already saved when the call returns, before any answer, so stopping
  // the app now would not lose them.
  EXPECT_EQ(SavedJson(Consts::PersistencyUserIncidentTagsToInform), Json::array({"t1"}));
  EXPECT_EQ(SavedJson(Consts::PersistencyUserIncidentTagPayloadToInform), Json({{"seen", true}}));
  // The tag is already pending, so this call sends no second request.
  service->SetUserInformed(PayloadOf({{"seen", false}}));
  AwaitRequests(Fake::UserInformed, 1);
  EXPECT_EQ(backEnd.BodiesTo(Fake::UserInformed)[0]["incidentTag"], "t1");
  Await([&] { return SavedJson(Consts::PersistencyUserIncidentTagsToInform).empty(); });
  ExpectNoRequestBeyond(Fake::UserInformed, 1);
  // Once accepted, the tag list is saved as an empty array but the payload as JSON null.
  EXPECT_EQ(Saved(Consts::PersistencyUserIncidentTagPayloadToInform), "null");
  const Json held = SavedJson(Consts::PersistencyUserStateData);
  EXPECT_EQ(held["state"], "CLEAR");
  EXPECT_EQ(held["isInformed"], true);
  EXPECT_EQ(held["reasonId"], "r1");

  // Nothing is left to acknowledge.
  service->SetUserInformed({});
  ExpectNoRequestBeyond(Fake::UserInformed, 1);
}

TEST_F(BrisquelStateTest, AGroupsAcknowledgementIsSentAtEachCallAndForgottenWhenAccepted) {
  HoldGroupState("g1", "WARNED", "gt");
  backEnd.Answer(Fake::GroupInformed,
                 Fake::Success({{"incidentTag", "gt"}, {"previousState", "WARNED"}, {"newState", "CLEAR"}}));
  // Unlike the player's, each group call sends its own request and tracks its own event, though
  // the saved list keeps a single entry for the pair.
  EXPECT_CALL(*analytics, TrackEvent(std::string_view("report_group_state"), _))
      .Times(2)
      .WillRepeatedly([](std::string_view, const std::optional<Analytics::AnalyticsStringMap>& parameters) {
        EXPECT_THAT(EntriesOf(parameters), ElementsAre(Pair("action_type", "GET_INFORMED"), Pair("prev_state", "WARNED"),
                                                       Pair("new_state", "CLEAR"), Pair("reason_id", "r1")));
      });

  service->SetGroupInformed("g1");
  service->SetGroupInformed("g1");
  EXPECT_EQ(SavedJson(Consts::PersistencyGroupIncidentTagsToInform),
            Json::parse(R"([{"GroupId":"g1","IncidentTag":"gt"}])"));
  AwaitRequests(Fake::GroupInformed, 2);
  Await([&] { return SavedJson(Consts::PersistencyGroupIncidentTagsToInform).empty(); });
  // The first acceptance can already empty the list, so these frames give the second answer time
  // to be handled.
  Host().RunFrames(3);

  std::vector<GroupStateData> answers;
  service->GetGroupState(ReportGroupState("g1"), Record(answers));
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_TRUE(answers[0].IsClear());
  EXPECT_TRUE(answers[0].IsInformed());
  EXPECT_EQ(answers[0].incidentTag, "gt");
  EXPECT_EQ(answers[0].reasonId, "r1");
}

TEST_F(BrisquelStateTest, PendingAcknowledgementsAreSentAgainAtTheNextStart) {
  HoldPlayerState("WARNED");
  HoldGroupState("g1", "MUTED", "gt");
  backEnd.Fail(Fake::UserInformed);
  backEnd.Fail(Fake::GroupInformed);
  service->SetUserInformed({});
  service->SetGroupInformed("g1");
  AwaitLines("setUserIncidentTagInformed failed", 1);
  AwaitLines("setGroupIncidentTagInformed failed", 1);
  EXPECT_EQ(SavedJson(Consts::PersistencyGroupIncidentTagsToInform),
            Json::parse(R"([{"GroupId":"g1","IncidentTag":"gt"}])"));

  // The fake must succeed before Restart, since the start itself sends what is pending. No scaled
  // time has passed, so the second request to each path comes from the start and not from a retry.
  backEnd.Succeed(Fake::UserInformed);
  backEnd.Succeed(Fake::GroupInformed);
  Restart();
  AwaitRequests(Fake::UserInformed, 2);
  AwaitRequests(Fake::GroupInformed, 2);
  EXPECT_EQ(backEnd.BodiesTo(Fake::UserInformed)[1]["incidentTag"], "t1");
  const Json group = backEnd.BodiesTo(Fake::GroupInformed)[1];
  EXPECT_EQ(group["groupId"], "g1");
  EXPECT_EQ(group["incidentTag"], "gt");
  Await([&] {
    return SavedJson(Consts::PersistencyUserIncidentTagsToInform).empty() &&
           SavedJson(Consts::PersistencyGroupIncidentTagsToInform).empty();
  });
  // The resent group entry left no group state behind.
  service->SetGroupInformed("g1");
  EXPECT_EQ(LinesWith("SetGroupInformed is called for group id:g1, but groupStateData is null."), 1U);
}

TEST_F(BrisquelStateTest, EachGroupIsAnsweredWithItsOwnState) {
  std::vector<GroupStateData> answers;
  backEnd.Answer(Fake::GroupState, StateAnswer("WARNED", "ga"));
  service->GetGroupState(ReportGroupState("A"), Record(answers));
  // Nothing is held for A, and the caller gets no placeholder while the first fetch runs.
  EXPECT_TRUE(answers.empty());
  Await([&] { return answers.size() == 1; });
  service->GetGroupState(ReportGroupState("A"), Record(answers));
  ASSERT_EQ(answers.size(), 2U);
  EXPECT_EQ(backEnd.CountTo(Fake::GroupState), 1U);

  backEnd.Answer(Fake::GroupState, StateAnswer("MUTED", "gb"));
  service->GetGroupState(ReportGroupState("B"), Record(answers));
  // B's caller must not be handed A's held state while B is being fetched.
  EXPECT_EQ(answers.size(), 2U);
  Await([&] { return answers.size() == 3; });
  EXPECT_EQ(backEnd.BodiesTo(Fake::GroupState)[1]["groupId"], "B");
  EXPECT_EQ(answers[2].groupId, "B");
  EXPECT_TRUE(answers[2].IsMuted());
  EXPECT_EQ(answers[2].incidentTag, "gb");

  // B's state has replaced A's, so there is no tag to acknowledge for A and nothing is sent.
  service->SetGroupInformed("A");
  EXPECT_EQ(LinesWith("SetGroupInformed is called for group id:A, but groupStateData is fetched for another group:B"),
            1U);
  ExpectNoRequestBeyond(Fake::GroupInformed, 0);
}

TEST_F(BrisquelStateTest, AGroupAskedForDuringAnotherGroupsFetchIsFetchedOnceThatSucceeds) {
  std::vector<GroupStateData> answers;
  backEnd.Fail(Fake::GroupState);
  service->GetGroupState(ReportGroupState("A"), Record(answers));
  service->GetGroupState(ReportGroupState("B"), Record(answers));
  service->GetGroupState(ReportGroupState("A"), Record(answers));
  // The second call for A is answered at once from A's placeholder.
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers[0].groupId, "A");
  EXPECT_TRUE(answers[0].IsClear());
  AwaitLines("syncGroupStateData failed", 1);
  // B waits behind A: while A's fetch is failing, the only request is A's first.
  ExpectNoRequestBeyond(Fake::GroupState, 1);

  backEnd.Answer(Fake::GroupState, StateAnswer("MUTED", "g"));
  Advance(60);
  Await([&] { return answers.size() == 3; });
  const auto bodies = backEnd.BodiesTo(Fake::GroupState);
  // The three requests are A's failure, A's retry and then B, which A's success releases without a
  // further wait.
  ASSERT_EQ(bodies.size(), 3U);
  EXPECT_EQ(bodies[1]["groupId"], "A");
  EXPECT_EQ(bodies[2]["groupId"], "B");
  EXPECT_EQ(answers[1].groupId, "A");
  EXPECT_EQ(answers[2].groupId, "B");
  EXPECT_TRUE(answers[2].IsMuted());
}

TEST_F(BrisquelStateTest, PendingGroupAcknowledgementsMatchOnlyTheirOwnGroup) {
  // Both the ids and the tags are prefixes of one another, "12" of "123" and "g12" of "g123", so
  // matching by part of the text would take group 12 as already acknowledged.
  HoldGroupState("123", "WARNED", "g123");
  backEnd.Fail(Fake::GroupInformed);
  service->SetGroupInformed("123");
  HoldGroupState("12", "WARNED", "g12");

  std::vector<GroupStateData> answers;
  service->GetGroupState(ReportGroupState("12"), Record(answers));
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_TRUE(answers[0].IsWarned());
  EXPECT_FALSE(answers[0].IsInformed());

  service->SetGroupInformed("12");
  EXPECT_EQ(SavedJson(Consts::PersistencyGroupIncidentTagsToInform),
            Json::parse(R"([{"GroupId":"123","IncidentTag":"g123"},{"GroupId":"12","IncidentTag":"g12"}])"));
  service->GetGroupState(ReportGroupState("12"), Record(answers));
  ASSERT_EQ(answers.size(), 2U);
  // The acknowledgement has not been accepted, yet being pending is enough to show the group as
  // clear.
  EXPECT_TRUE(answers[1].IsClear());
  EXPECT_TRUE(answers[1].IsInformed());
}

TEST_F(BrisquelStateTest, FailedGroupStateFetchesAreRetriedToo) {
  backEnd.Fail(Fake::GroupState);
  std::vector<GroupStateData> answers;
  service->GetGroupState(ReportGroupState("g1"), Record(answers));
  AwaitLines("syncGroupStateData failed. Will try again in 60 secs", 1);
  backEnd.Answer(Fake::GroupState, StateAnswer("BANNED_PERMANENTLY", "g"));
  ExpectRetryAfter(Fake::GroupState, 60);
  Await([&] { return answers.size() == 1; });
  EXPECT_TRUE(answers[0].IsBannedPermanently());
  // A permanent ban does not count as IsBanned, so a caller that means either must ask both.
  EXPECT_FALSE(answers[0].IsBanned());
  EXPECT_EQ(answers[0].groupId, "g1");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Brisquel
