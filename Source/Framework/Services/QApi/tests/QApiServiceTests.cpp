/*
 * Covers the location and Qid mapping calls end to end, then the request and envelope checks
 * without a server. The first tests use the fixture to compare the outcomes with the requests the
 * local server recorded, which is how the reuse of a location is proved. The later ones build
 * requests and envelopes directly and call Validate or PopulateFromJson on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/LogRedaction.h"
#include "Source/Framework/Services/QApi/Testing/QApiServiceTest.h"

namespace TovelGames::Framework::Services::QApi {
namespace {

using Core::Network::HttpError;
using Core::Network::URApiError;
using stavo::testing::HttpAnswer;

using Testing::QApiServiceTest;

TEST_F(QApiServiceTest, FirstAcceptedLocationIsServedToEveryLaterLocationCall) {
  // The first answer is a failure, to show that a failed call is not remembered.
  server.Answer("/location/ip", HttpAnswer{500, {}, "down", {}});
  Outcomes<QGetLocationResponse> location;
  service.GetLocation(location.OnSuccess(), location.OnFail());
  AwaitOutcomes(location, 1);
  ASSERT_EQ(location.failures.size(), 1U);

  server.Answer("/location/ip",
                HttpAnswer{200, {}, R"({"countryCode":"DE","region":"BE","isEEA":true,"isEU":true,"ip":"1.2.3.4"})", {}});
  service.GetLocation(location.OnSuccess(), location.OnFail());
  // The count includes the earlier failure: one failure and one success make 2.
  AwaitOutcomes(location, 2);
  service.GetLocation(location.OnSuccess(), location.OnFail());
  // The insistent form is served from the same remembered location.
  service.GetLocationInsistent(location.OnSuccess(), location.OnFail());
  AwaitOutcomes(location, 4);

  ASSERT_EQ(location.successes.size(), 3U);
  for (const auto& answer : location.successes) {
    EXPECT_EQ(answer->CountryCode, "DE");
    EXPECT_EQ(answer->Region, "BE");
    EXPECT_TRUE(answer->IsEea);
  }
  const auto requests = server.Requests();
  // Four calls but two requests: the failed one and the first accepted one. The last two calls
  // never reached the server.
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].target, "/location/ip");
  // The location call is sent without a token.
  EXPECT_EQ(requests[1].Header("Authorization"), nullptr);
}

TEST_F(QApiServiceTest, QidsMapPostsTheDataAndReadsTheMapping) {
  // u1 is well formed, u2 has a text where an object belongs, and u3 has a number where an id text
  // belongs.
  server.Answer("/qids/map", HttpAnswer{200, {}, R"({"u1":{"50":"a","18":"b"},"u2":"x","u3":{"18":5}})", {}});
  Outcomes<QPostQidsMapResponse> map;
  service.PostQidsMap(std::make_shared<QidsMapRequestData>(50, std::vector<std::string>{"u1"}), map.OnSuccess(),
                      map.OnFail());
  AwaitOutcomes(map, 1);
  ASSERT_EQ(map.successes.size(), 1U);

  const auto& users = map.successes[0]->UserIdMap.value();
  // The malformed users are kept as entries, so one bad user does not spoil the whole answer.
  ASSERT_EQ(users.size(), 3U);
  EXPECT_EQ(users[0].UserId, "u1");
  ASSERT_TRUE(users[0].NetworkIdMap);
  ASSERT_EQ(users[0].NetworkIdMap->size(), 2U);
  // "50" comes before "18" as in the body, so the entries are not sorted.
  EXPECT_EQ((*users[0].NetworkIdMap)[0].NetworkId, "50");
  EXPECT_EQ((*users[0].NetworkIdMap)[1].Id, "b");
  EXPECT_FALSE(users[1].NetworkIdMap);
  EXPECT_FALSE(users[2].NetworkIdMap);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].method, "POST");
  // Parsed before comparing, so neither spacing nor member order matters. The network goes out as
  // a number, although the answer uses it as a text key.
  EXPECT_EQ(nlohmann::json::parse(requests[0].body), nlohmann::json({{"fromNetwork", 50}, {"uids", {"u1"}}}));
  ASSERT_NE(requests[0].Header("Content-Type"), nullptr);
  EXPECT_EQ(*requests[0].Header("Content-Type"), "application/json");
}

TEST_F(QApiServiceTest, UnusableMappingAnswersFailAsInvalidResponses) {
  // An object without users, two other JSON kinds and broken JSON. The first three are valid JSON
  // but hold no mapping, so they fail just like the last.
  for (const std::string body : {"{}", "[]", "\"text\"", "{broken"}) {
    server.Answer("/qids/map", HttpAnswer{200, {}, body, {}});
    Outcomes<QPostQidsMapResponse> map;
    service.PostQidsMap(std::make_shared<QidsMapRequestData>(50, std::vector<std::string>{"u1"}), map.OnSuccess(),
                        map.OnFail());
    AwaitOutcomes(map, 1);
    ASSERT_EQ(map.failures.size(), 1U) << body;
    EXPECT_EQ(map.failures[0].ErrorType, HttpError::InvalidResponse);
    // The error gives only the size and a fingerprint of the body, so the user ids in an answer do
    // not reach the logs through it.
    EXPECT_EQ(map.failures[0].ErrorMessage,
              "Response could not be deserialized. Data='" + sys::LogRedaction::SizeAndFingerprint(body) + "'");
  }
}

TEST_F(QApiServiceTest, TaskFormFaultsWithTheRestError) {
  server.Answer("/qids/map", HttpAnswer{404, {}, "", {}});
  auto task = service.PostQidsMapAsync(std::make_shared<QidsMapRequestData>(50, std::vector<std::string>{"u1"}));
  // A faulted task counts as completed, so the wait also ends on failure.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsFaulted());
}

// The smallest concrete request: it adds only a path, which no test sends, so that the inherited
// checks can be tried alone.
class MessagingRequest : public QApiInternalBaseRequest {
 public:
  using QApiInternalBaseRequest::QApiInternalBaseRequest;
  std::string UrlPath() const override { return "/m"; }
};

TEST(QApiRequestsTest, LocationRefusesEmptyQueryTextsAndInternalRequestsNeedAnAppId) {
  std::optional<std::string> message;
  QGetLocationRequest location;
  // Unset query texts are fine; only a text that is set but empty is refused.
  EXPECT_TRUE(location.Validate(message));
  location.Field = "";
  EXPECT_FALSE(location.Validate(message));
  EXPECT_EQ(message, "field cannot be an empty string.");
  // Field is still empty here, yet the message names the address, so the address is checked first.
  location.Address = "";
  EXPECT_FALSE(location.Validate(message));
  EXPECT_EQ(message, "address cannot be an empty string.");

  EXPECT_FALSE(MessagingRequest("", "q").Validate(message));
  EXPECT_EQ(message, "QApp Id is missing.");
  // The shared check does not ask for a Qid; the e-mail requests add that rule themselves.
  EXPECT_TRUE(MessagingRequest("app", std::nullopt).Validate(message));
}

// Has no members, so the envelope is tested apart from any real data.
struct EmptyData : Core::Network::URBaseObject {};
using Envelope = QApiInternalBaseResponse<QApiInternalBaseRequest, EmptyData>;

TEST(QApiEnvelopeTest, StatusCodeOneIsARefusalWhateverTheHttpStatus) {
  struct Case {
    const char* body;
    bool valid;
  };
  // A refusal, an explicit success, and a body without a status, which counts as success.
  for (const Case c : {Case{R"({"status_code":1,"error_data":{"code":7,"category":"c","msg":"m"}})", false},
                       Case{R"({"status_code":0,"data":{}})", true}, Case{R"({"data":{}})", true}}) {
    Envelope envelope;
    // Even the refused body must be read successfully; the refusal shows only in Validate.
    ASSERT_TRUE(envelope.PopulateFromJson(c.body)) << c.body;
    std::optional<std::string> message;
    EXPECT_EQ(envelope.Validate(message), c.valid) << c.body;
    if (!c.valid) {
      EXPECT_EQ(message, "Response validation failed because Server rejected the request.");
      EXPECT_EQ(envelope.ErrorData->ToString(), "QApiErrorDetails(Code=7, Category=c, Message=m)");
    }
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QApi
