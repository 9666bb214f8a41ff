/*
 * Drives the service against the fixture's local server: a test sets a canned answer, finishes the
 * returned task, then compares the result and the request the server recorded. Bodies are compared
 * as whole JSON strings, which pins down key order as well as values. Refused calls are shown by
 * an empty request list, and error mapping by a table of answers. The last test checks the error
 * code table and the name conversion without a server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sdk/Services/Ulm/ULMErrorCodes.h"
#include "Sdk/Services/Ulm/tests/ULMServiceTest.h"

namespace Qalvi::Qdk::Services::ULM {
namespace {

using stavo::testing::HttpAnswer;
using testing::ULMServiceTest;

constexpr const char* kAssignments = "/optimize/v3/assignments";

// The answer holds four items: a full one, one with an error, one with an empty payload and the
// bare number 7. The first three become entries and the 7 is passed over, while the call as a
// whole succeeds.
TEST_F(ULMServiceTest, ShortAssignmentsFormSendsTheSessionsPlayerAndReadsEachEntry) {
  server_.Answer(kAssignments,
                 HttpAnswer{200,
                            {{"Content-Type", "application/json"}},
                            R"({"data":[{"experiment":"x","variant":"v1","variables":{"a":"1","n":2},)"
                            R"("eventPayload":"p"},)"
                            R"({"experiment":"y","error":{"code":"VARIANT_NOT_FOUND","message":"m"}},)"
                            R"({"experiment":"z","variant":"v","eventPayload":""},7]})",
                            {}});
  // The empty name in the middle must not reach the server, as the two-entry list in the expected
  // body shows.
  const AssignmentsResult result = Finish(service_->Assignments(std::vector<std::string>{"x", "", "y"}, std::nullopt,
                                                                std::nullopt, std::nullopt));
  ASSERT_TRUE(result.IsSuccessful());
  const ULMAssignments& assignments = *result.Assignments();
  ASSERT_EQ(assignments.size(), 3U);

  const ULMAssignmentResult& x = assignments.at("x");
  EXPECT_TRUE(x.IsSuccessful());
  EXPECT_EQ(x.Variant(), "v1");
  EXPECT_EQ(x.Payload(), "p");
  ASSERT_TRUE(x.Variables());
  // "n":2 is a number, not a string, so of the two variables only "a" is kept.
  EXPECT_EQ(x.Variables()->Size(), 1U);
  EXPECT_EQ(*x.Variables()->Find("a"), "1");

  // An item's own error fails that entry, not the call.
  const ULMAssignmentResult& y = assignments.at("y");
  ASSERT_FALSE(y.IsSuccessful());
  EXPECT_EQ(y.ErrorValue(), AssignmentError::VariantNotFound);
  EXPECT_EQ(y.ErrorInfo()->Message(), "m");

  const ULMAssignmentResult& z = assignments.at("z");
  EXPECT_TRUE(z.IsSuccessful());
  // The empty eventPayload fails the constructor's check, so the variant "v" is lost as well; the
  // map key "z" still tells which experiment it was.
  EXPECT_FALSE(z.Experiment());
  EXPECT_FALSE(z.Variant());

  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].method, "POST");
  ASSERT_NE(requests[0].Header("Authorization"), nullptr);
  EXPECT_EQ(*requests[0].Header("Authorization"), "token session-token");
  // "attributes" is written as null, while snId, userId and client-ip are absent because none was
  // given.
  EXPECT_EQ(requests[0].body,
            R"({"appId":"qalvi-app","clientId":3,"debug":false,"qid":"42",)"
            R"("assignments":[{"experiment":"x"},{"experiment":"y"}],"environment":"production",)"
            R"("includeGamewideExperiments":false,"attributes":null})");
}

// An empty list differs from none: it passes the checks, is posted and succeeds with an empty map.
TEST_F(ULMServiceTest, FullFormAddsWhatIsGivenAndEmptyListIsStillSent) {
  server_.Answer(kAssignments, HttpAnswer{200, {}, R"({"data":[]})", {}});
  ULMAttributes attributes;
  attributes.Set("tier", "gold");
  const AssignmentsResult result =
      Finish(service_->Assignments(std::vector<std::string>{}, attributes, std::nullopt, ULMEnvironment::Staging, true,
                                   "other-app", Core::Util::Snid::QisGameAccount, "u1", "1.2.3.4"));
  ASSERT_TRUE(result.IsSuccessful());
  EXPECT_TRUE(result.Assignments()->empty());
  // Parsing into ordered_json and dumping again evens out whitespace but keeps the key order, so
  // the order is still tested.
  EXPECT_EQ(nlohmann::ordered_json::parse(server_.Requests().at(0).body).dump(),
            R"({"appId":"other-app","clientId":3,"debug":false,"qid":"42","assignments":[],)"
            R"("environment":"staging","includeGamewideExperiments":true,"attributes":{"tier":"gold"},)"
            R"("snId":47,"userId":"u1","client-ip":"1.2.3.4"})");
}

// The session already authorizes as a user, so naming a player as well (Qid 7) is refused.
TEST_F(ULMServiceTest, UserArgumentWithUserAuthorizationFailsUnsent) {
  const AssignmentsResult result =
      Finish(service_->Assignments(std::vector<std::string>{"x"}, std::nullopt, Common::Qid(7), std::nullopt));
  ASSERT_FALSE(result.IsSuccessful());
  EXPECT_EQ(result.ErrorValue(), ULMServiceError::InternalError);
  // No user is passed here, so the missing event list alone causes the refusal.
  const LogEventsResult events = Finish(service_->LogEvents(std::nullopt, std::nullopt, std::nullopt));
  EXPECT_EQ(events.ErrorValue(), ULMServiceError::InternalError);
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(ULMServiceTest, FailedAndMalformedAnswersMapToTheServiceErrors) {
  struct Case {
    HttpAnswer answer;
    ULMServiceError error;
    const char* message;
  };
  // Covers three routes to an error: the headers of a 400 answer, a 200 body that doesn't parse as
  // expected, and an "error" object in a 200 body. An unlisted code gives Unknown with a message
  // of its own in place of the server's "m". A null message is not compared.
  const std::vector<Case> cases{
      {HttpAnswer{400, {{"ERROR-CATEGORY", "QID_NOT_FOUND"}}, "", {}}, ULMServiceError::QidNotFound, nullptr},
      {HttpAnswer{400, {{"ERROR-CATEGORY", "INVALID_PAYLOAD_ASSIGN"}}, "", {}}, ULMServiceError::InvalidPayload,
       nullptr},
      {HttpAnswer{400, {{"ERROR-MESSAGE", "PATH_NOT_FOUND"}}, "", {}}, ULMServiceError::PathNotFound,
       "PATH_NOT_FOUND"},
      {HttpAnswer{200, {}, R"({"other":1})", {}}, ULMServiceError::ImplementationError, "Unexpected response."},
      {HttpAnswer{200, {}, R"({"data":[{"variant":"v"}]})", {}}, ULMServiceError::ImplementationError,
       "Unexpected response."},
      {HttpAnswer{200, {}, R"({"error":{"code":"BAD_GATEWAY","message":"m"}})", {}}, ULMServiceError::BadGateway, "m"},
      {HttpAnswer{200, {}, R"({"error":{"code":"SOMETHING_NEW","message":"m"}})", {}}, ULMServiceError::Unknown,
       "Exception parsing error code."},
  };
  for (const Case& c : cases) {
    server_.Answer(kAssignments, c.answer);
    const AssignmentsResult result =
        Finish(service_->Assignments(std::vector<std::string>{"x"}, std::nullopt, std::nullopt, std::nullopt));
    ASSERT_FALSE(result.IsSuccessful()) << c.answer.body;
    EXPECT_EQ(result.ErrorValue(), c.error) << c.answer.body;
    if (c.message) {
      EXPECT_EQ(result.ErrorInfo()->Message(), c.message) << c.answer.body;
    }
  }
}

TEST_F(ULMServiceTest, LogEventsSendsEachEventAndReadsEachOutcome) {
  // Here "error" is a plain string next to "success", unlike the object with code and message in
  // an assignments entry.
  server_.Answer("/optimize/v3/events",
                 HttpAnswer{200, {}, R"({"data":[{"experiment":"x","success":false,"error":"INVALID_TRACKING_ID"},)"
                                     R"({"experiment":"y","success":true}]})", {}});
  // The null between the two events is dropped, so the server gets x and y in their given order.
  const std::vector<std::shared_ptr<const ULMEvent>> events{
      std::make_shared<const ULMEvent>("x", ULMEventType::View, "p", std::nullopt), nullptr,
      std::make_shared<const ULMEvent>("y", ULMEventType::Result, "q", std::nullopt)};
  const LogEventsResult result = Finish(service_->LogEvents(events, std::nullopt, "1.2.3.4"));
  ASSERT_TRUE(result.IsSuccessful());
  const ULMLoggedEvents& logged = *result.LoggedEvents();
  EXPECT_EQ(logged.at("x").ErrorValue(), LogEventError::InvalidTrackingId);
  EXPECT_TRUE(logged.at("y").IsSuccessful());
  EXPECT_EQ(server_.Requests().at(0).body,
            R"({"appId":"qalvi-app","clientId":3,"debug":false,"qid":"42","environment":"production",)"
            R"("events":[{"experiment":"x","type":"view","eventPayload":"p","attributes":null},)"
            R"({"experiment":"y","type":"result","eventPayload":"q","attributes":null}],"client-ip":"1.2.3.4"})");
}

TEST(ULMErrorCodesTest, CodesAndMemberNamesConvertBothWays) {
  struct Case {
    const char* member;
    const char* code;
  };
  // Each capital starts a new word, so Clientid maps to CLIENTID with no underscore inside.
  for (const Case c :
       {Case{"PathNotFound", "PATH_NOT_FOUND"}, Case{"LookupErrorClientidGroups", "LOOKUP_ERROR_CLIENTID_GROUPS"},
        Case{"Unknown", "UNKNOWN"}, Case{"ExperimentDoesNotExist", "EXPERIMENT_DOES_NOT_EXIST"}}) {
    EXPECT_EQ(ErrorCodeOfMemberName(c.member), c.code);
    EXPECT_EQ(MemberNameOfErrorCode(c.code), c.member);
  }
  const auto& table = ULMServiceErrorTable();
  // The table's order is tested too: of 20 entries, PathNotFound sits at index 17,
  // ImplementationError at 18 and Unknown last at 19.
  ASSERT_EQ(table.size(), 20U);
  EXPECT_EQ(table.front(), std::make_pair(std::string("INVALID_PAYLOAD"), ULMServiceError::InvalidPayload));
  EXPECT_EQ(table[17].second, ULMServiceError::PathNotFound);
  EXPECT_EQ(table[18].second, ULMServiceError::ImplementationError);
  EXPECT_EQ(table.back(), std::make_pair(std::string("UNKNOWN"), ULMServiceError::Unknown));
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::ULM
