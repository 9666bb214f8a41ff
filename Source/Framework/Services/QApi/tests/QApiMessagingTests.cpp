/*
 * Sends the e-mail messaging and tracking calls through the real client and checks both ends: what
 * the local server received and what the caller got back. Most tests script an answer for a path,
 * make the call, wait for its outcome and then inspect the recorded requests. The refusal tests
 * script nothing and instead expect that no request arrived. Both the callback form and the task
 * form are covered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/QApi/Testing/QApiServiceTest.h"

namespace TovelGames::Framework::Services::QApi {
namespace {

using Core::Network::HttpError;
using stavo::testing::HttpAnswer;
using Testing::QApiServiceTest;

// Stamped with the current time so that the request passes its token check; the last test shows a
// token two days old being refused.
std::shared_ptr<const Common::QJwtToken> FreshToken() {
  return std::make_shared<const Common::QJwtToken>("q-token", Core::Time::TDateTime::UtcNow());
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class QApiMessagingTest : public QApiServiceTest {};

TEST_F(QApiMessagingTest, EmailPutFillsPathAndHeadersAndReadsTheEnvelope) {
  // The path uses app "A", while the fixture's fake has answers ready only for its default app, so
  // the test scripts its own.
  server.Answer("/messaging/v1/app/A/channel/email/id/Q",
                HttpAnswer{200, {}, R"({"status_code":0,"data":{"email":"e@x","locale":"de_DE","qid":123456789012}})",
                           {}});
  Outcomes<QPutMessagingChannelEmailResponse> put;
  service.PutMessagingChannelEmail(
      "A", "Q", std::make_shared<QMessagingChannelEmailRequestData>("e@x", std::nullopt, std::nullopt, std::nullopt),
      FreshToken(), put.OnSuccess(), put.OnFail());
  AwaitOutcomes(put, 1);
  ASSERT_EQ(put.successes.size(), 1U);
  ASSERT_TRUE(put.successes[0]->Data);
  // This value is above the 32-bit range, so it would fail if the field were narrowed.
  EXPECT_EQ(put.successes[0]->Data->Qid, 123456789012);
  EXPECT_EQ(put.successes[0]->Data->Locale, "de_DE");

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].method, "PUT");
  ASSERT_NE(requests[0].Header("app-id"), nullptr);
  EXPECT_EQ(*requests[0].Header("app-id"), "A");
  ASSERT_NE(requests[0].Header("auth-type"), nullptr);
  EXPECT_EQ(*requests[0].Header("auth-type"), "app");
  ASSERT_NE(requests[0].Header("Authorization"), nullptr);
  // The token travels behind a "JWT." prefix, not as a Bearer token.
  EXPECT_EQ(*requests[0].Header("Authorization"), "JWT.q-token");
  // The locale was passed as nullopt, yet the body carries the current one: the request data fills
  // it in. The other two missing values leave no member behind.
  EXPECT_EQ(nlohmann::ordered_json::parse(requests[0].body),
            nlohmann::ordered_json({{"email", "e@x"}, {"locale", Core::Infra::ApplicationInfo::CurrentLocale()}}));
}

TEST_F(QApiMessagingTest, ServerRejectionIsAnInvalidResponse) {
  // HTTP 200 with status_code 1: the transport succeeds, and only the envelope check turns the
  // answer into a failure.
  server.Answer("/messaging/v1/app/A/channel/email/id/Q/optouts",
                HttpAnswer{200, {}, R"({"status_code":1,"error_data":{"code":7,"category":"c","msg":"m"}})", {}});
  Outcomes<QPostMessagingChannelEmailOptOutsResponse> optOuts;
  service.PostMessagingChannelEmailOptOuts("A", "Q", std::make_shared<QMessagingChannelEmailOptOutsRequestData>("A", 1),
                                           FreshToken(), optOuts.OnSuccess(), optOuts.OnFail());
  AwaitOutcomes(optOuts, 1);
  ASSERT_EQ(optOuts.failures.size(), 1U);
  EXPECT_EQ(optOuts.failures[0].ErrorType, HttpError::InvalidResponse);
  // The envelope's message is wrapped in the client's own. The server's code, category and "m" do
  // not appear in it.
  EXPECT_EQ(optOuts.failures[0].ErrorMessage,
            "Response could not be validated. Message='Response validation failed because Server rejected the "
            "request.'");

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].method, "POST");
  // The opt-out is a JSON number, not a text.
  EXPECT_EQ(requests[0].body, R"({"apps":[{"app_id":"A","opt_out":1}]})");
}

TEST_F(QApiMessagingTest, OptOutsQidOutside32BitsIsUnreadable) {
  struct Case {
    const char* qid;
    bool readable;
  };
  // The largest 32-bit value, then one above it, then one below the smallest, -2147483648.
  for (const Case c : {Case{"2147483647", true}, Case{"2147483648", false}, Case{"-2147483649", false}}) {
    // Each round scripts the same path anew. The body has no "status_code", so the default Ok
    // applies and the qid alone decides the outcome.
    server.Answer("/messaging/v1/app/A/channel/email/id/Q/optouts",
                  HttpAnswer{200, {}, std::string(R"({"data":{"apps":[],"global":{"opt_out":0},"qid":)") + c.qid + "}}",
                             {}});
    auto task = service.PostMessagingChannelEmailOptOutsAsync(
        "A", "Q", std::make_shared<QMessagingChannelEmailOptOutsRequestData>("A", 0), FreshToken());
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
    // An unreadable answer faults the task; it does not complete with a Qid of 0 or a wrapped one.
    EXPECT_EQ(task.IsFaulted(), !c.readable) << c.qid;
    if (c.readable) {
      // Result is read only in the readable case, as the other tasks are faulted.
      EXPECT_EQ(task.Result()->Data->Qid, 2147483647);
    }
  }
}

TEST_F(QApiMessagingTest, ConsentPostsInBothFormsAndReadsItsData) {
  // Scripted once, yet it answers both calls below.
  server.Answer("/messaging/v1/app/A/channel/email/consent_v2",
                HttpAnswer{200, {}, R"({"status_code":0,"data":{"ask_consent":true,"ask_double_consent":false,)"
                                    R"("reason_code":3,"reason":"r"}})", {}});
  Outcomes<QPostMessagingChannelEmailConsentV2Response> consent;
  service.PostMessagingChannelEmailConsentV2(
      "A", "Q", std::make_shared<QMessagingChannelEmailConsentV2RequestData>("e@x", "1.2.3.4"), FreshToken(),
      consent.OnSuccess(), consent.OnFail());
  AwaitOutcomes(consent, 1);
  ASSERT_EQ(consent.successes.size(), 1U);
  // value() throws when the data is missing, so the test fails there instead of reading an empty
  // optional.
  const auto& data = consent.successes[0]->Data.value();
  EXPECT_TRUE(data.AskConsent);
  EXPECT_FALSE(data.AskDoubleConsent);
  EXPECT_EQ(data.ReasonCode, 3);
  EXPECT_EQ(data.Reason, "r");

  // The second call leaves the player's IP out, to show what the body looks like without it.
  auto task = service.PostMessagingChannelEmailConsentV2Async(
      "A", "Q", std::make_shared<QMessagingChannelEmailConsentV2RequestData>("e@x", std::nullopt), FreshToken());
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
  EXPECT_FALSE(task.IsFaulted());

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].method, "POST");
  // Compared as raw text, which also fixes the member order. In the second body the missing IP
  // leaves no "player_ip" member at all, not a null.
  EXPECT_EQ(requests[0].body, R"({"email":"e@x","player_ip":"1.2.3.4"})");
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].body, R"({"email":"e@x"})");
}

TEST_F(QApiMessagingTest, CallWithoutQidOrAppIdIsRefusedUnsent) {
  // One of the two ids is empty in each round, so each check is exercised alone.
  for (const auto& [appId, qid] : {std::pair<std::string, std::string>{"A", ""}, {"", "Q"}}) {
    // Created anew in each round, so the expected count is 1 both times.
    Outcomes<QPostMessagingChannelEmailConsentV2Response> consent;
    service.PostMessagingChannelEmailConsentV2(
        appId, qid, std::make_shared<QMessagingChannelEmailConsentV2RequestData>("e@x", std::nullopt), FreshToken(),
        consent.OnSuccess(), consent.OnFail());
    // A refused call still reports through the failure callback, so the caller gets an answer
    // although nothing was sent.
    AwaitOutcomes(consent, 1);
    ASSERT_EQ(consent.failures.size(), 1U);
    EXPECT_EQ(consent.failures[0].ErrorType, HttpError::InvalidRequest);
  }
  // Checked after both rounds, so it covers the two calls together.
  EXPECT_TRUE(server.Requests().empty());

  std::optional<std::string> message;
  // The service reports only the error type checked above; validating the requests directly shows
  // which id was missing. The second call overwrites the message left by the first.
  EXPECT_FALSE(QPostMessagingChannelEmailConsentV2Request("A", "").Validate(message));
  EXPECT_EQ(message, "Qid is missing.");
  EXPECT_FALSE(QPutMessagingChannelEmailRequest("", "Q").Validate(message));
  EXPECT_EQ(message, "QApp Id is missing.");
}

TEST_F(QApiMessagingTest, TrackingWithAnExpiredTokenIsRefusedUnsent) {
  // Built by hand because FreshToken stamps the current time; this one is dated two days back.
  const auto expired = std::make_shared<const Common::QJwtToken>(
      "q-token", Core::Time::TDateTime(sys::DateTime::UtcNow() + sys::TimeSpan::FromDays(-2)));
  Outcomes<QPostTrackEventsResponse> track;
  service.PostTrackEvents(std::make_shared<QLogEventsRequestData>(QLogEventBatchRecords{}, "Q", "3"), expired,
                          track.OnSuccess(), track.OnFail());
  AwaitOutcomes(track, 1);
  ASSERT_EQ(track.failures.size(), 1U);
  EXPECT_EQ(track.failures[0].ErrorType, HttpError::InvalidRequest);
  // The token's age is judged on the client, before the server is contacted.
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QApi
