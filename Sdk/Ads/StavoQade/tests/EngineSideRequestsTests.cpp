/*
 * Runs the activity completion and reward grant verification requests against a fake engine server
 * and checks the body sent, the retries and the final outcome. Each fixture's Send starts a
 * request whose handlers write into an outcome held by reference, so the outcome has to outlive
 * the request. Tests with a server answer then step frames until the outcome has ended before
 * reading it. Input that is refused up front fails inside Execute, so those tests look at the
 * outcome first and run frames only to show that nothing is sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/StavoQade/CompleteActivityRequest.h"
#include "Sdk/Ads/StavoQade/RewardGrantVerificationRequest.h"
#include "Sdk/Ads/Testing/JournalReportService.h"

namespace Qalvi::QADE::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Keeps the map's iteration order, which lets a test check the order of the fields as well as
// their presence.
std::vector<std::string> Keys(const Core::Util::LooseMap& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

// Nearly every field gets its own value, so two swapped fields in a request body show up in the
// comparison.
std::shared_ptr<StavoQadeCredit> MakeCredit() {
  auto credit = std::make_shared<StavoQadeCredit>(std::string("rewarded_main"), std::string("claim"),
                                                  std::string("claim-sig"), std::string("payload"),
                                                  std::string("payload-sig"));
  credit->SetImpressionId(std::string("imp-1"));
  credit->SetSurfaceName(std::string("shop"));
  credit->LineItemId = 11;
  credit->CreativeId = 22;
  credit->NotificationCount = 2;
  return credit;
}

struct ActivityOutcome : Outcome {
  std::optional<CompleteActivityResponse> answer;
};

class CompleteActivityRequestTest : public EngineRequestTest {
 protected:
  // The fixture keeps no pointer to the request, so the request has to stay alive by itself until
  // it has called one of the handlers.
  void Send(const std::shared_ptr<StavoQadeCredit>& credit, ActivityOutcome& outcome, int limit) {
    std::make_shared<CompleteActivityRequest>()->Execute(
        credit, reports_,
        [&outcome](const std::optional<CompleteActivityResponse>& answer) {
          ++outcome.successes;
          outcome.answer = answer;
        },
        [&outcome](const std::optional<std::string>& error) {
          ++outcome.failures;
          outcome.error = error;
        },
        limit);
  }

  std::size_t RetryCount() const {
    std::size_t count = 0;
    // Adds one for each console line that holds the text, however often it occurs within that
    // line.
    for (const std::string& text : console_.Texts()) count += text.find("Request failed! Retrying in") != std::string::npos;
    return count;
  }

  // Must stay declared above reports_, whose initializer uses it: members are built in order of
  // declaration.
  JournalReportService::Journal journal_;
  std::shared_ptr<JournalReportService> reports_ = std::make_shared<JournalReportService>(journal_);
};

TEST_F(CompleteActivityRequestTest, SendsTheCreditAsTheActivityPayload) {
  server_.Script(FakeEngineServer::CompleteActivity,
                 {FakeEngineServer::Json(R"({"errors":[],"reward":{"type":"coins","value":"50","validity":"v",)"
                                         R"("validitySignature":"vs"}})")});
  ActivityOutcome outcome;
  Send(MakeCredit(), outcome, 5);
  ASSERT_TRUE(StepUntilEnded(outcome));

  ASSERT_EQ(Sent(), 1U);
  const EngineServerRequest sent = server_.Requests().front();
  EXPECT_EQ(sent.path, "completeActivity");
  EXPECT_EQ(sent.method, "POST");
  const Core::Util::LooseMapPtr body = sent.Json();
  ASSERT_NE(body, nullptr);
  const sys::Object* payload = body->Find("activityPayload");
  ASSERT_NE(payload, nullptr);
  // Comparing the serialized text pins the field order and the types too: the ids and the
  // notification count go out as bare numbers, not quoted strings.
  EXPECT_EQ(Core::JsonUtil::PlainJson::Serialize(*payload, false),
            R"({"impressionId":"imp-1","name":"rewarded_main","surfaceName":"shop","notificationCount":2,)"
            R"("w2eRewardClaim":"claim","w2eRewardClaimSignature":"claim-sig","w2eProviderPayload":"payload",)"
            R"("w2eProviderPayloadSignature":"payload-sig","lineItemId":11,"creativeId":22})");

  EXPECT_EQ(outcome.successes, 1);
  ASSERT_TRUE(outcome.answer);
  EXPECT_TRUE(outcome.answer->errors.empty());
  ASSERT_TRUE(outcome.answer->reward);
  EXPECT_EQ(outcome.answer->reward->type, std::optional<std::string>("coins"));
  EXPECT_EQ(outcome.answer->reward->value, std::optional<std::string>("50"));
  // This is the whole journal: the start of validation is reported once, with slot name and
  // impression id, and the successful answer adds no entry.
  EXPECT_THAT(journal_, ElementsAre("ReportActivityRewardValidationStarted rewarded_main imp-1"));
}

TEST_F(CompleteActivityRequestTest, AnAnswerWithErrorsIsAskedAgainAndEndsWithoutAnErrorText) {
  server_.Answer(FakeEngineServer::CompleteActivity,
                 FakeEngineServer::Json(R"({"errors":[{"code":40964,"description":"claimed"}]})"));
  ActivityOutcome outcome;
  Send(MakeCredit(), outcome, 5);
  // A limit of 5 means five sends in total, hence four pauses between them, and no pause after the
  // last.
  const std::vector<double> pauses{1, 2, 3, 5};
  for (std::size_t retry = 0; retry < pauses.size(); ++retry) {
    const double pause = pauses[retry];
    const std::size_t sent = retry + 1;
    // The console line marks the start of the pause. Moving the clock before it appears could
    // spend the time while the answer is still on its way.
    ASSERT_TRUE(StepUntil([&] { return RetryCount() == sent; }));
    EXPECT_EQ(Sent(), sent);
    // Frames add a sixtieth of a second each: just short of the pause, no new send.
    Host().AdvanceRealTime(pause - 0.1);
    // For the first pause this makes 0.9 + 3/60 = 0.95 seconds, still under 1. The 0.1 added next
    // carries it past the end.
    Host().RunFrames(3);
    EXPECT_EQ(Sent(), sent) << "pause " << pause;
    Host().AdvanceRealTime(0.1);
    ASSERT_TRUE(StepUntil([&] { return Sent() == sent + 1; })) << "pause " << pause;
  }
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(Sent(), 5U);
  EXPECT_EQ(outcome.failures, 1);
  // The server did answer, so the failure handler gets no text; the code and description from the
  // body are not passed on as the error.
  EXPECT_EQ(outcome.error, std::nullopt);
}

TEST_F(CompleteActivityRequestTest, WhatCountsAsAnAnswerWithErrors) {
  struct Case {
    std::optional<std::string> answer;
    bool retry;
  };
  // Only an errors list with at least one entry asks for a retry, even if that entry is null. An
  // empty list, errors that is not a list, a body that is not an object and no answer at all are
  // left alone.
  for (const Case& test : {Case{R"({"errors":[{"code":1}]})", true}, Case{R"({"errors":[null]})", true},
                           Case{R"({"errors":[],"reward":{"type":"x"}})", false}, Case{R"({"errors":"no"})", false},
                           Case{"", false}, Case{"[]", false}, Case{std::nullopt, false}}) {
    EXPECT_EQ(CompleteActivityRequest::ShouldRetry(test.answer), test.retry) << test.answer.value_or("(none)");
  }
}

TEST_F(CompleteActivityRequestTest, NoCreditSendsNothing) {
  ActivityOutcome outcome;
  Send(nullptr, outcome, 5);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.error, std::optional<std::string>("Credit is null, unable to execute request."));
  EXPECT_THAT(console_.Texts(),
              Contains(HasSubstr("CompleteActivityRequest: Credit is null, unable to execute request.")));
  // Gives a wrongly queued request the frames to reach the server, so that the zero below means
  // something.
  Host().RunFrames(3);
  EXPECT_EQ(Sent(), 0U);
  EXPECT_TRUE(journal_.empty());
}

class RewardGrantVerificationRequestTest : public EngineRequestTest {
 protected:
  void Send(const std::shared_ptr<StavoQadeCredit>& credit, Outcome& outcome) {
    std::make_shared<RewardGrantVerificationRequest>(std::string("player-9"))
        ->Execute(
            credit, std::string("unit-5"), [&outcome] { ++outcome.successes; },
            [&outcome](const std::optional<std::string>& error) {
              ++outcome.failures;
              outcome.error = error;
            },
            5);
  }
};

TEST_F(RewardGrantVerificationRequestTest, SendsTheCustomDataInOrder) {
  ClientParameters::Instance().AppId = std::string("4711");
  // The reply is deliberately not JSON: success here must not depend on parsing the body.
  server_.Script(FakeEngineServer::RewardedAdComplete, {FakeEngineServer::Json("not even json")});
  // Taken before the request is built, as a lower bound for its timestamp. Being in milliseconds,
  // it also catches a timestamp in seconds, which would be a thousand times smaller.
  const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  Outcome outcome;
  Send(MakeCredit(), outcome);
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(outcome.successes, 1);

  ASSERT_EQ(Sent(), 1U);
  const EngineServerRequest sent = server_.Requests().front();
  EXPECT_EQ(sent.path, "rewardedAdComplete");
  const Core::Util::LooseMapPtr body = sent.Json();
  ASSERT_NE(body, nullptr);
  const sys::Object* customData = body->Find("customData");
  ASSERT_NE(customData, nullptr);
  const Core::Util::LooseMap& data = **customData->As<Core::Util::LooseMapPtr>();
  EXPECT_THAT(Keys(data), ElementsAre("appId", "playerId", "surfaceName", "rewardClaim", "rewardClaimSignature",
                                      "adUnitId", "timestamp", "lineItemId", "creativeId"));
  EXPECT_EQ(data.Find("appId")->ToString(), "4711");
  EXPECT_EQ(data.Find("playerId")->ToString(), "player-9");
  EXPECT_EQ(data.Find("adUnitId")->ToString(), "unit-5");
  EXPECT_EQ(data.Find("lineItemId")->ToString(), "11");
  // Unlike the fields compared as text above, this one must be held as a 64-bit integer, otherwise
  // As gives null.
  const std::int64_t* timestamp = data.Find("timestamp")->As<std::int64_t>();
  ASSERT_NE(timestamp, nullptr);
  EXPECT_GE(*timestamp, before);
}

TEST_F(RewardGrantVerificationRequestTest, FailsAtOnceWithoutAWholeNumberAppIdOrACredit) {
  struct Case {
    std::optional<std::string> appId;
    bool credit;
    std::string error;
  };
  // The second id is all digits and would fit in 64 bits, yet it is refused with the same message
  // as "12a", so the accepted range is narrower. The last case uses a valid id so that the missing
  // credit is what fails.
  for (const Case& test : {Case{std::string("12a"), true, "Input string was not in a correct format."},
                           Case{std::string("99999999999"), true, "Input string was not in a correct format."},
                           Case{std::nullopt, true, "Value cannot be null. (Parameter 's')"},
                           Case{std::string("1"), false, "Credit is null, unable to execute request."}}) {
    // The client parameters are a shared instance, so each case sets its own id, including the
    // unset one, instead of inheriting the previous value.
    ClientParameters::Instance().AppId = test.appId;
    Outcome outcome;
    Send(test.credit ? MakeCredit() : nullptr, outcome);
    EXPECT_EQ(outcome.failures, 1) << test.error;
    EXPECT_EQ(outcome.error, std::optional<std::string>(test.error));
  }
  Host().RunFrames(3);
  EXPECT_EQ(Sent(), 0U);
}

}  // namespace
}  // namespace Qalvi::QADE::testing
