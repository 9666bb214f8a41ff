/*
 * Tests the two adapters that fetch experiment assignments, and the factory that chooses between
 * them. The legacy adapter signs an HTTP request and parses the answer text; the other adapter
 * asks an SDK service and converts its typed result. Both report through the same pair of success
 * and error handlers, which Outcome records, so the tests can hold them to the same rule of one
 * handler call for each request. Settings, services and the clock are global, so the base fixture
 * clears them around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/DateTime.h"
#include "Base/LogRedaction.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/QalviULMAdapter.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/QdkULMAdapter.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/ULMSignedToken.h"
#include "Source/Framework/Services/CRM/QalviULM/QalviULMFactory.h"
#include "Source/Framework/Services/CRM/Testing/ULMGatewayFake.h"
#include "Source/Framework/Services/QdkImpl/Testing/ScriptedQdk.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {
namespace {

namespace ULM = Qalvi::Qdk::Services::ULM;
using Adapters::QalviULMAdapter;
using Adapters::QdkULMAdapter;
using Adapters::Request::ULMGetAssignmentsRequest;
using Adapters::Response::ULMErrorResponse;
using Adapters::Response::ULMGetAssignmentsResponse;
using Core::Network::HttpError;
using Core::ServiceLocator;
using Logger = Core::Logging::Logger;
using QdkImpl::Testing::Assigned;
using QdkImpl::Testing::FailedAssignment;
using QdkImpl::Testing::FailedAssignments;
using QdkImpl::Testing::ScriptedQdkService;
using Testing::ULMGatewayFake;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using json = nlohmann::ordered_json;

// Looks for a case-sensitive part of a line, not a whole line; without any lines the answer is
// false.
bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// What reached the handlers of one call.
struct Outcome {
  std::optional<std::string> id;
  std::shared_ptr<ULMGetAssignmentsResponse> success;
  std::shared_ptr<ULMErrorResponse> error;
  std::optional<std::string> rawText;
  int calls = 0;

  QalviULMAdapterConsts::InternalULMGetAssignmentsSuccessHandler Success() {
    return [this](const std::string& requestId, std::shared_ptr<ULMGetAssignmentsResponse> response,
                  const std::optional<std::string>& raw) { ++calls, id = requestId, success = response, rawText = raw; };
  }
  QalviULMAdapterConsts::InternalULMGetAssignmentsErrorHandler Error() {
    return [this](const std::string& requestId, std::shared_ptr<ULMErrorResponse> response,
                  const std::optional<std::string>& raw) { ++calls, id = requestId, error = response, rawText = raw; };
  }
};

// Attributes default to an empty object rather than null.
ULMGetAssignmentsRequest Request(std::vector<json> assignments, json attributes = json::object()) {
  ULMGetAssignmentsRequest request;
  request.assignments = std::move(assignments);
  request.attributes = std::move(attributes);
  return request;
}

class ULMAdapterTest : public stavo::testing::EngineTest {
 protected:
  ULMAdapterTest() { Clean(); }
  ~ULMAdapterTest() override {
    Clean();
    // A test may have replaced the wall clock; resetting it in the destructor also covers tests
    // that end early on a fatal failure.
    sys::WallClock::Reset();
  }
  static void Clean() {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
  }
  // Waits for the first handler call, then runs two more frames so that a second call would be
  // noticed. A fatal failure in here leaves only this helper, not the test, which is why callers
  // assert on the outcome again before they dereference it.
  void Await(const Outcome& outcome) {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return outcome.calls > 0; }));
    Host().RunFrames(2);
    EXPECT_EQ(outcome.calls, 1);
  }
};

TEST_F(ULMAdapterTest, TheFactoryBuildsTheSdkAdapterOnlyForATrueSetting) {
  struct Case {
    const char* name;
    std::optional<sys::Object> setting;
    bool sdkAdapter;
    const char* readError;  // part of the logged read error, or none
  };
  // Only a boolean true selects the SDK adapter. The integer 1 is not converted: it counts as a
  // read error and, like a missing key, falls back to the legacy adapter. An explicit false picks
  // the same adapter but logs no read error.
  const std::vector<Case> cases = {
      {"true", sys::Object(true), true, nullptr},
      {"false", sys::Object(false), false, nullptr},
      {"missing", std::nullopt, false, "UseQdkAdapter"},
      {"wrong type", sys::Object(std::int32_t{1}), false, "System.Boolean"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The fixture cleans only once for each test, so without this a setting from the previous case
    // would still be there.
    Clean();
    ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch().Add<QdkImpl::IQdkService>(std::make_shared<ScriptedQdkService>()));
    // The context is created in every case, so the "missing" case lacks just the key.
    Core::Context::GetInstance().CreateContext("QalviULM");
    if (test.setting) Core::Context::GetInstance().PutData("QalviULM", "UseQdkAdapter", *test.setting, true);
    Core::Testing::LogCapture logs({&Logger::Factory::Create<QalviULMFactory>()});

    const auto adapter = QalviULMFactory::Create("plovix", "3", "development");

    EXPECT_EQ(std::dynamic_pointer_cast<QdkULMAdapter>(adapter) != nullptr, test.sdkAdapter);
    // "development" was passed in, yet either adapter reports production.
    EXPECT_EQ(adapter->GetCurrentEnvironment(), "production");
    const auto lines = logs.All();
    EXPECT_EQ(AnyContains(lines, "Creating new QdkULMAdapter."), test.sdkAdapter);
    EXPECT_EQ(AnyContains(lines, "Creating legacy 'QalviULMAdapter'."), !test.sdkAdapter);
    EXPECT_EQ(AnyContains(lines, "Context key 'UseQdkAdapter' cannot be fetched: "), test.readError != nullptr);
    if (test.readError != nullptr) {
      EXPECT_TRUE(AnyContains(lines, test.readError));
    }
  }
}

TEST_F(ULMAdapterTest, OnlyProductionPassesAsEnvironment) {
  const auto qdk = std::make_shared<ScriptedQdkService>();
  // No value, an empty one, other names and a different capitalisation all end up as production;
  // none of them is rejected.
  for (const std::optional<std::string>& environment :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("development"),
        std::optional<std::string>("staging"), std::optional<std::string>("Production"),
        std::optional<std::string>("production")}) {
    EXPECT_EQ(QalviULMAdapter("plovix", "3", environment).GetCurrentEnvironment(), "production");
    EXPECT_EQ(QdkULMAdapter(qdk, environment).GetCurrentEnvironment(), "production");
  }
  // The SDK service is required: its absence shows at construction, not at the first request.
  EXPECT_THROW(QdkULMAdapter(nullptr), sys::ArgumentNullException);
}

// 2026-01-01 00:00:00 UTC, local time two hours ahead.
void FixClock(std::int64_t extraSeconds = 0) {
  sys::WallClock::Override(
      [extraSeconds] {
        // Seconds are turned into ticks and added to the tick count of the Unix epoch.
        return sys::DateTime::UnixEpochTicks + (1767225600 + extraSeconds) * sys::TimeSpan::TicksPerSecond;
      },
      [](std::int64_t) { return sys::TimeSpan::FromSeconds(7200); });
}

TEST_F(ULMAdapterTest, TheSignedTokenMatchesTheOneComputedWithOpensslAndLeadsTheHeaders) {
  // Only the settings are needed here, as no request is sent, so the fake itself may go away at
  // once.
  ULMGatewayFake().PutSettings();
  FixClock();
  // printf 'tovel|qid-123|plovix|1767319200' | openssl dgst -sha256 -hmac 'ulmTestSecret|ulmTestSeed', then
  // the digits, "|" and the data through openssl base64 -A.
  EXPECT_EQ(Adapters::ULMSignedToken::Create("qid-123", "plovix"),
            "MjZhMzY0Njg4NDI0Mzc5YzMxNzczNjQ4ZGFhNDZiYmY5NmJiZDdlYTFhOTk2ZTIwZTlhMjJhY2Y4NmI2ZTMwOHx0b3ZlbHxxaWQtMTIz"
            "fHBsb3ZpeHwxNzY3MzE5MjAw");
  std::vector<std::string> names;
  for (const auto& [name, value] : QalviULMAdapter::RequestHeaders("qid-123", "plovix")) names.push_back(name + ": " + value);
  // ElementsAre compares the order as well, so Authorization has to stay the first header.
  EXPECT_THAT(names, ElementsAre("Authorization: token " + Adapters::ULMSignedToken::Create("qid-123", "plovix"),
                                 "app-id: plovix", "auth-type: user", "content-type: application/json"));
  const std::string now = Adapters::ULMSignedToken::Create("qid-123", "plovix");
  // One second is enough to change the token, because the time is part of the signed data.
  FixClock(1);
  EXPECT_NE(Adapters::ULMSignedToken::Create("qid-123", "plovix"), now);
}

TEST_F(ULMAdapterTest, TheLegacyAdapterPostsASignedRequestAndHandsOverTheAnswer) {
  ULMGatewayFake gateway;
  gateway.PutSettings();
  // The first entry is a complete assignment; the second has an empty variant and an error instead
  // of variables. An error in one entry does not make the whole answer a failure.
  const json answer = {{"data",
                        {{{"experiment", "spring_offer"},
                          {"variant", "B"},
                          {"variables", {{"id", "offer-1"}, {"price", 499}, {"is_one_time", true}}},
                          {"eventPayload", "p"}},
                         {{"experiment", "ghost"}, {"variant", ""}, {"error", {{"code", "ExperimentDoesNotExist"}}}}}}};
  gateway.Succeed(answer);
  QalviULMAdapter adapter("plovix", "3", "development");
  // Capturing starts before the call, so that the checks below see everything this logger writes
  // about the exchange.
  Core::Testing::LogCapture logs({&Logger::Factory::Create<QalviULMAdapter>()});
  Outcome outcome;

  adapter.GetAssignments("req-1", "qid-123", Request({{{"experiment", "spring_offer"}}}, {{"level", 12}}),
                         outcome.Success(), outcome.Error());
  Await(outcome);

  ASSERT_TRUE(outcome.success);
  EXPECT_EQ(outcome.id, "req-1");
  // The raw text is handed over unchanged. The comparison can be exact because ordered_json writes
  // its keys in insertion order.
  EXPECT_EQ(outcome.rawText, answer.dump());
  ASSERT_TRUE(outcome.success->data);
  ASSERT_EQ(outcome.success->data->size(), 2U);
  const auto& offer = (*outcome.success->data)[0];
  EXPECT_EQ(offer.variant, "B");
  EXPECT_EQ(offer.variables->id, "offer-1");
  EXPECT_EQ(offer.variables->price, 499);
  EXPECT_TRUE(offer.variables->isOneTime);
  EXPECT_EQ((*outcome.success->data)[1].error->code, "ExperimentDoesNotExist");

  const auto requests = gateway.Requests();
  // A fatal check, since everything after it reads the first request.
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_TRUE(ULMGatewayFake::IsSigned(requests[0]));
  EXPECT_EQ(*requests[0].Header("app-id"), "plovix");
  EXPECT_EQ(*requests[0].Header("auth-type"), "user");
  EXPECT_EQ(*requests[0].Header("content-type"), "application/json");
  // The body is compared as text, so the order of the keys counts too. The environment is
  // production although the adapter was built with "development", and the one player id fills both
  // playerId and qid.
  EXPECT_EQ(requests[0].body,
            R"({"appId":"plovix","environment":"production","clientId":"3","playerId":"qid-123","qid":"qid-123",)"
            R"("attributes":{"level":12},"assignments":[{"experiment":"spring_offer"}],"includeGamewideExperiments":false})");
  // The token authorises calls for the player, and the bodies carry the Qid, the app and client ids and
  // the player's attributes: no log line shows them; the exchange is named by its sizes and fingerprint.
  const std::string token = requests[0].Header("Authorization")->substr(6);
  for (const auto& line : logs.All()) {
    for (const std::string& hidden : {token, std::string("Authorization"), std::string(ULMGatewayFake::SharedSecret),
                                      std::string("qid-123"), std::string("plovix"), std::string("spring_offer"),
                                      std::string("offer-1")}) {
      EXPECT_THAT(line, ::testing::Not(HasSubstr(hidden)));
    }
  }
  EXPECT_TRUE(AnyContains(logs.All(), "POST /optimize/v3/assignments, request " + std::to_string(requests[0].body.size()) +
                                          " bytes"));
  EXPECT_TRUE(AnyContains(logs.All(), sys::LogRedaction::SizeAndFingerprint(answer.dump())));
}

TEST_F(ULMAdapterTest, TheLegacyAdapterReportsARefusedTokenAndAnEmptyAnswerAsFailures) {
  ULMGatewayFake gateway;
  gateway.PutSettings();
  QalviULMAdapter adapter("plovix", "3");
  Outcome empty;
  // No answer was scripted, so the gateway's reply has no usable JSON and the call ends as an
  // error, not as a success without data.
  adapter.GetAssignments("req-1", "qid-123", Request({}), empty.Success(), empty.Error());
  Await(empty);
  ASSERT_TRUE(empty.error);
  EXPECT_EQ(empty.error->errorCode, 10000);
  EXPECT_EQ(empty.error->errorMessage, "INVALID_JSON");

  // Changing the seed after the adapter was built still affects its next request, because the
  // token is signed from the settings in force at that time. The gateway then no longer accepts
  // it.
  Core::Context::GetInstance().PutData("ctx/qalviulmservice", "seed", sys::Object(std::string("other")), true);
  Outcome refused;
  adapter.GetAssignments("req-2", "qid-123", Request({}), refused.Success(), refused.Error());
  Await(refused);
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.id, "req-2");
  EXPECT_EQ(refused.error->errorCode, 10000);
}

TEST_F(ULMAdapterTest, TheLegacyAnswerIsParsedIntoExactlyOneOutcome) {
  struct Case {
    const char* name;
    std::optional<std::string> body;
    HttpError errorType;
    std::optional<std::string> errorText;
    std::optional<std::int32_t> errorCode;  // none for a success
    std::string errorMessage;
  };
  // A transport error outranks the body: "{}" would be a success on its own, but with
  // HttpError::Client it gives UNKNOWN. If the error text is itself an error record, its code and
  // message are taken over, here 5 and "m"; any other text is replaced by the size and fingerprint
  // of the body. Without a transport error, whatever does not parse into an answer object becomes
  // INVALID_JSON, including the valid JSON text "null".
  const std::vector<Case> cases = {
      {"transport error without text", "{}", HttpError::Client, std::nullopt, 10000, "UNKNOWN"},
      {"transport error with empty text", "{}", HttpError::Client, "", 10000, "UNKNOWN"},
      {"transport error with an error record", "body", HttpError::Network, R"({"errorCode":5,"errorMessage":"m"})", 5, "m"},
      {"transport error with other text", "the body", HttpError::Network, "HTTP 502", 10000,
       sys::LogRedaction::SizeAndFingerprint("the body")},
      {"empty body", "", HttpError::None, std::nullopt, 10000, "INVALID_JSON"},
      {"no body", std::nullopt, HttpError::None, std::nullopt, 10000, "INVALID_JSON"},
      {"bad JSON", "{data:", HttpError::None, std::nullopt, 10000, "INVALID_JSON"},
      {"wrong kind", R"({"data":"x"})", HttpError::None, std::nullopt, 10000, "INVALID_JSON"},
      {"null", "null", HttpError::None, std::nullopt, 10000, "INVALID_JSON"},
      {"no entries", "{}", HttpError::None, std::nullopt, std::nullopt, ""},
  };
  Core::Testing::LogCapture logs;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto parsed =
        QalviULMAdapter::ParseAnswer(test.body, test.errorType, test.errorText, Logger::Factory::Create<QalviULMAdapter>());
    // True only when exactly one of the two pointers is set; both set or both null fails.
    EXPECT_NE(parsed.success == nullptr, parsed.error == nullptr);
    // The success case: an object without a data key is accepted, and data stays unset instead of
    // becoming an empty list.
    if (!test.errorCode) {
      ASSERT_TRUE(parsed.success);
      EXPECT_FALSE(parsed.success->data);
      continue;
    }
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->errorCode, *test.errorCode);
    EXPECT_EQ(parsed.error->errorMessage, test.errorMessage);
  }
  // One capture spans all cases, so this asks only that some parsing failure was logged with its
  // reason.
  EXPECT_TRUE(AnyContains(logs.Errors(), "Json deserialization has been failed with an exception: "));
}

class QdkULMAdapterTest : public ULMAdapterTest {
 protected:
  std::shared_ptr<ScriptedQdkService> qdk = std::make_shared<ScriptedQdkService>();
  // Built from qdk, so it must stay declared after it. The test and the adapter share that one
  // service, which lets a test read the requests and answer them.
  std::shared_ptr<QdkULMAdapter> adapter = std::make_shared<QdkULMAdapter>(qdk, "development");
  Outcome outcome;

  // The two frames let the request reach the scripted service, so tests can inspect or answer it
  // directly afterwards.
  void Call(ULMGetAssignmentsRequest request) {
    adapter->GetAssignments("req-1", "ignored", std::move(request), outcome.Success(), outcome.Error());
    Host().RunFrames(2);
  }
  // Whatever went wrong on the SDK side, the caller sees the same code and message and no raw
  // text. The cause is not passed on to the handler.
  void ExpectUnknownFailure() {
    Await(outcome);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.id, "req-1");
    EXPECT_EQ(outcome.error->errorCode, 10000);
    EXPECT_EQ(outcome.error->errorMessage, "UNKNOWN");
    EXPECT_FALSE(outcome.rawText);
  }
};

TEST_F(QdkULMAdapterTest, AskTheSdkWithTheNamedExperimentsAndTheAttributeTexts) {
  // Three assignments go in and two names come out: the entry without an "experiment" key is
  // skipped.
  Call(Request({{{"experiment", "spring_offer"}}, {{"other", 1}}, {{"experiment", "winter"}}},
               {{"level", 12}, {"vip", true}, {"name", "Ann"}}));
  ASSERT_EQ(qdk->ulm->requests.size(), 1U);
  const auto& sent = qdk->ulm->requests[0];
  EXPECT_THAT(sent.experiments, ElementsAre("spring_offer", "winter"));
  EXPECT_EQ(sent.environment, ULM::ULMEnvironment::Production);
  ASSERT_TRUE(sent.attributes);
  EXPECT_EQ(*sent.attributes->Find("level"), "12");
  // Attributes are sent as text, and a boolean becomes "True" with a capital letter, not the JSON
  // spelling.
  EXPECT_EQ(*sent.attributes->Find("vip"), "True");
  EXPECT_EQ(*sent.attributes->Find("name"), "Ann");

  ULM::ULMAssignments table;
  // The SDK delivers every variable as text, and each is converted separately. The price "abc" is
  // no number, so it becomes 0 and an error is logged, while the other variables keep their
  // values: "0.25" becomes 0.25 and "3600" becomes 3600.
  table.emplace("spring_offer", Assigned("spring_offer", "B",
                                         {{"id", "offer-1"}, {"price", "abc"}, {"savings", "0.25"}, {"duration", "3600"},
                                          {"is_one_time", "true"}, {"data", "d"}}));
  table.emplace("winter", FailedAssignment(ULM::AssignmentError::ExperimentDoesNotExist, "no such experiment"));
  // The conversion happens once the answer arrives, so the capture has to be in place before
  // Answer().
  Core::Testing::LogCapture logs;
  qdk->ulm->Answer(ULM::AssignmentsResult(std::move(table)));
  Await(outcome);

  ASSERT_TRUE(outcome.success);
  // There is no response text on this route, so the raw argument stays empty even for a success.
  EXPECT_FALSE(outcome.rawText);
  // The entries are read by position: spring_offer was added first and also sorts before winter.
  ASSERT_EQ(outcome.success->data->size(), 2U);
  const auto& offer = (*outcome.success->data)[0];
  EXPECT_EQ(offer.experiment, "spring_offer");
  EXPECT_EQ(offer.variables->id, "offer-1");
  EXPECT_EQ(offer.variables->price, 0);
  EXPECT_FLOAT_EQ(offer.variables->savings, 0.25F);
  EXPECT_EQ(offer.variables->duration, 3600U);
  EXPECT_TRUE(offer.variables->isOneTime);
  EXPECT_EQ(offer.variables->data, "d");
  EXPECT_FALSE(offer.error);
  const auto& missing = (*outcome.success->data)[1];
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->code, "ExperimentDoesNotExist");
  EXPECT_EQ(missing.error->message, "no such experiment");
  EXPECT_TRUE(AnyContains(logs.Errors(), "'price' cannot be convert to 'System.Int32'"));
}

TEST_F(QdkULMAdapterTest, AnEmptyResultGivesAnAnswerWithoutData) {
  Call(Request({}));
  qdk->ulm->Answer(ULM::AssignmentsResult(ULM::ULMAssignments{}));
  Await(outcome);
  ASSERT_TRUE(outcome.success);
  // An empty table gives a success whose data is unset, just as the legacy parser treats "{}".
  EXPECT_FALSE(outcome.success->data);
}

TEST_F(QdkULMAdapterTest, ASessionThatFailsToLogInFailsWithoutAskingTheSdk) {
  // Must be set before Call(), which is when the adapter finds out whether the session can log in.
  qdk->loginResult = false;
  Core::Testing::LogCapture logs;
  Call(Request({{{"experiment", "spring_offer"}}}));
  ExpectUnknownFailure();
  // The failure arrives without any Answer() from the test, because the SDK was never asked.
  EXPECT_TRUE(qdk->ulm->requests.empty());
  EXPECT_TRUE(AnyContains(logs.Errors(), "QdkService is not logged into services. Therefore cannot get the assignments."));
}

TEST_F(QdkULMAdapterTest, AFailedTaskFails) {
  Call(Request({{{"experiment", "spring_offer"}}}));
  // The task itself ends with an exception here, so there is no result to look at. back() needs a
  // request to be present, which Call() has seen to.
  qdk->ulm->requests.back().answer.TrySetException(std::make_exception_ptr(sys::InvalidOperationException("broken")));
  ExpectUnknownFailure();
}

TEST_F(QdkULMAdapterTest, AFailedResultFails) {
  Call(Request({{{"experiment", "spring_offer"}}}));
  // Here the task completes normally and the failure is inside the result. Its error kind and the
  // text "refused" do not reach the handler.
  qdk->ulm->Answer(FailedAssignments(ULM::ULMServiceError::InvalidAuthorization, "refused"));
  ExpectUnknownFailure();
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CRM::QalviULM
