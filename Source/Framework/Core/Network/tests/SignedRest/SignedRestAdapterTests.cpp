#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Base64.h"
#include "Base/LogRedaction.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"
#include "Source/Framework/Core/Network/SignedRest/RestUtils.h"
#include "Source/Framework/Core/Network/tests/RestTesting/ScriptedHttpAdapter.h"
#include "Source/Framework/Core/Network/tests/RestTesting/SignedRestFixtures.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using ::testing::HasSubstr;
using Testing::kSecret;
using Testing::ScoreAdapter;
using Testing::ScoreRequest;
using Testing::ScriptedHttpAdapter;
using Testing::ValueResponse;

std::string Signature(const std::string& text) { return sys::ToBase64(Crypto::CryptoExtensions::ToMD5(text)); }

class SignedRestAdapterTest : public ::testing::Test {
 protected:
  // The base URL follows the application's environment, which the running engine reports.
  stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host{stavo::testing::TestConfig(folder.Path())};
  std::shared_ptr<ScriptedHttpAdapter> transport = std::make_shared<ScriptedHttpAdapter>();
  std::vector<std::shared_ptr<ValueResponse>> successes;
  std::vector<std::shared_ptr<RestErrorResponse>> failures;

  void Get(AbstractApiAdapter& adapter, const std::string& path = "/v1/value", bool skipValidation = false) {
    adapter.Get<ValueResponse>(
        path, {}, [this](std::shared_ptr<ValueResponse> response) { successes.push_back(std::move(response)); },
        [this](std::shared_ptr<RestErrorResponse> error) { failures.push_back(std::move(error)); }, skipValidation);
  }
  const RestErrorResponse& OnlyFailure() const {
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(failures.size(), 1U);
    return *failures.at(0);
  }
  static std::string SignedBody(const std::string& header) {
    return R"({"responseTimestamp":1700000000,"header":")" + header + R"(","status":"ok","value":"v"})";
  }
};

TEST(RestUtils, HeaderHashSignsEachArgumentAndAHyphenThenTheSecret) {
  const std::optional<std::string> hash = RestUtils::CreateHeaderHash(kSecret, {"first", 42});
  EXPECT_EQ(hash, Signature(std::string("first-42-") + kSecret));
  EXPECT_EQ(hash->size(), 44U);
  EXPECT_EQ(RestUtils::CreateHeaderHash(kSecret, {sys::Object(), "b"}), Signature(std::string("-b-") + kSecret));
  EXPECT_EQ(RestUtils::CreateHeaderHash(kSecret, {}), std::nullopt);
}

TEST_F(SignedRestAdapterTest, ACorrectlySignedAnswerReachesTheSuccessHandler) {
  ScoreAdapter adapter(transport, false);
  Get(adapter);
  ASSERT_EQ(transport->sent.size(), 1U);
  EXPECT_EQ(transport->sent[0].url, "https://s.test/v1/value");
  EXPECT_EQ(transport->sent[0].headers, std::nullopt);
  const std::string body = SignedBody(Signature(std::string("1700000000-v-") + kSecret));
  transport->Answer(ScriptedHttpAdapter::Completed(200, body));
  ASSERT_EQ(successes.size(), 1U);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(successes[0]->value, "v");
  EXPECT_EQ(successes[0]->rawResponse, body);
}

TEST_F(SignedRestAdapterTest, WrongMissingOrUpperCaseSignaturesAreRefused) {
  std::string upperHex = Crypto::CryptoExtensions::ToMD5(std::string("1700000000-v-") + kSecret);
  for (char& c : upperHex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ScoreAdapter adapter(transport, false);
  stavo::ConsoleCapture console;
  for (const std::string& header : {sys::ToBase64(upperHex), Signature("1700000000-v-other"), std::string()}) {
    Get(adapter);
    transport->Answer(ScriptedHttpAdapter::Completed(200, SignedBody(header)));
  }
  EXPECT_TRUE(successes.empty());
  ASSERT_EQ(failures.size(), 3U);
  for (const auto& failure : failures) {
    EXPECT_EQ(failure->errorMessage, "response validation has failed");
    EXPECT_EQ(failure->errorCode, 10000);
    EXPECT_EQ(failure->errorType, HttpError::Unknown);
  }
  // Only the answer without a header explains itself; nothing names the secret.
  ASSERT_EQ(console.Lines().size(), 1U);
  EXPECT_THAT(console.Texts()[0], HasSubstr("Response validation failed ("));
  EXPECT_THAT(console.Texts()[0], HasSubstr("ValueResponse-True-False)"));
  EXPECT_THAT(console.Texts()[0], ::testing::Not(HasSubstr(kSecret)));
}

TEST_F(SignedRestAdapterTest, WithValidationOffAnUnsignedAnswerWithoutStatusArrivesAsOk) {
  stavo::ConsoleCapture console;
  ScoreAdapter disabled(transport, true);
  ASSERT_EQ(console.Lines().size(), 1U);
  EXPECT_EQ(console.Lines()[0].type, stavo::LogType::Error);
  EXPECT_THAT(console.Texts()[0],
              HasSubstr("disableResponseValidationForAdapterFlag flag is SET so adapter will skip response validation..."));
  Get(disabled);
  ScoreAdapter enabled(transport, false);
  Get(enabled, "/v1/value", true);
  Get(enabled);
  for (int i = 0; i < 3; ++i) transport->Answer(ScriptedHttpAdapter::Completed(200, R"({"value":"v"})"));
  ASSERT_EQ(successes.size(), 2U);
  EXPECT_EQ(successes[0]->status, "ok");
  EXPECT_EQ(successes[1]->status, "ok");
  ASSERT_EQ(failures.size(), 1U);  // validation on: no status, so Validate() fails
  EXPECT_EQ(failures[0]->errorMessage, "response validation has failed");
}

TEST_F(SignedRestAdapterTest, GetAppendsEachParameterEncoded) {
  ScoreAdapter adapter(transport, false);
  AbstractApiAdapter::QueryParameters parameters;
  parameters.Set("b", "2");
  parameters.Set("a", "x&c=1");
  parameters.Set("h", "q+/w==");
  parameters.Set("av", "1.2.3");
  adapter.Get<ValueResponse>("/v1/value", parameters, nullptr, nullptr);
  ASSERT_EQ(transport->sent.size(), 1U);
  EXPECT_EQ(transport->sent[0].url, "https://s.test/v1/value?b=2&a=x%26c%3D1&h=q%2B/w%3D%3D&av=1.2.3");
}

// At Info the call and its answer are one line each: method, path, status, sizes and the answer's
// fingerprint, never the bodies with the player's id and the signature.
TEST_F(SignedRestAdapterTest, TheInfoLinesShowTheExchangeWithoutItsBodies) {
  auto& logger = Logging::Logger::Factory::Create(typeid(ScoreAdapter));
  logger.SetLevel(Logging::LogLevel::Info);
  stavo::ConsoleCapture console;
  ScoreAdapter adapter(transport, false);
  ScoreRequest request;
  adapter.Post<ScoreRequest, ValueResponse>(request, "/v1/score", nullptr, nullptr);
  const std::string body = SignedBody(Signature(std::string("1700000000-v-") + kSecret));
  transport->Answer(ScriptedHttpAdapter::Completed(200, body));
  logger.SetLevel(std::nullopt);
  ASSERT_EQ(transport->sent.size(), 1U);
  const std::size_t sentBytes = transport->sent[0].text->size();
  EXPECT_THAT(console.Texts(), ::testing::Contains(HasSubstr("Calling service Scores: POST /v1/score, request " +
                                                             std::to_string(sentBytes) + " bytes")));
  EXPECT_THAT(console.Texts(),
              ::testing::Contains(HasSubstr("Response received from service Scores: POST /v1/score status 200, "
                                            "request " + std::to_string(sentBytes) + " bytes, response " +
                                            std::to_string(body.size()) + " bytes #" +
                                            sys::LogRedaction::Fingerprint(body))));
  for (const std::string& text : console.Texts()) {
    EXPECT_THAT(text, ::testing::Not(HasSubstr("user-1")));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("\"header\"")));
  }
}

TEST_F(SignedRestAdapterTest, PostSendsTheEnvelopeAsJsonText) {
  ScoreAdapter adapter(transport, false);
  ScoreRequest request;
  request.score = 9;
  adapter.Put<ScoreRequest, ValueResponse>(request, "/v1/score", nullptr, nullptr);
  ASSERT_EQ(transport->sent.size(), 1U);
  EXPECT_EQ(transport->sent[0].method, HttpMethod::PUT);
  EXPECT_EQ(transport->sent[0].text,
            R"({"requestTimestamp":1700000000,"header":"","appId":"app","appVersion":"1.2","userId":"user-1",)"
            R"("platform":"android","segments":null,"sdkVersion":"3.0","score":9})");
}

struct FailureCase {
  const char* name;
  ResponseData answer;
  std::int32_t errorCode;
  std::string errorMessage;
  HttpError errorType;
  std::optional<std::string> rawResponse;
};

class SignedRestFailureTest : public SignedRestAdapterTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SignedRestFailureTest, FailedAnswersBecomeOneErrorValue) {
  ScoreAdapter adapter(transport, false);
  Get(adapter);
  stavo::ConsoleCapture console;
  transport->Answer(GetParam().answer);
  const RestErrorResponse& error = OnlyFailure();
  EXPECT_EQ(error.status, "error");
  EXPECT_EQ(error.errorCode, GetParam().errorCode);
  EXPECT_EQ(error.errorMessage, GetParam().errorMessage);
  EXPECT_EQ(error.errorType, GetParam().errorType);
  EXPECT_EQ(error.rawResponse, GetParam().rawResponse);
}

const char* const kMaintenance = R"({"status":"error","errorCode":10002,"errorMessage":"maintenance"})";

INSTANTIATE_TEST_SUITE_P(
    Answers, SignedRestFailureTest,
    ::testing::Values(
        FailureCase{"JsonErrorBody", ScriptedHttpAdapter::Failed(HttpError::Network, 500, kMaintenance, "HTTP 500"),
                    10002, "maintenance", HttpError::Network, kMaintenance},
        FailureCase{"HtmlErrorBody", ScriptedHttpAdapter::Failed(HttpError::Network, 500, "<html/>", "HTTP 500"),
                    10000, "HTTP 500", HttpError::Unknown, std::nullopt},
        FailureCase{"NullErrorBody", ScriptedHttpAdapter::Failed(HttpError::Timeout, 0, "null", "Request timeout"),
                    10000, "Request timeout", HttpError::Timeout, "null"},
        FailureCase{"UnreadableSuccess", ScriptedHttpAdapter::Completed(200, "not json"), 10000,
                    "Deserialization has been failed with an exception", HttpError::Unknown, std::nullopt}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(SignedRestAdapterTest, AnEmptyPathOrAMissingBaseUrlThrowsBeforeAnythingIsSent) {
  ScoreAdapter adapter(transport, false);
  stavo::ConsoleCapture console;
  try {
    Get(adapter, "");
    FAIL() << "expected a TVException";
  } catch (const TVException& exception) {
    EXPECT_EQ(exception.ErrorCode(), 60400019);
  }
  ScoreAdapter unmapped(transport, false, {{Infra::Environment::Development, "https://dev.test"}});
  try {
    Get(unmapped);
    FAIL() << "expected a TVException";
  } catch (const TVException& exception) {
    EXPECT_EQ(exception.ErrorCode(), 60400018);
  }
  EXPECT_TRUE(transport->sent.empty());
  EXPECT_TRUE(console.Lines().empty());
  EXPECT_TRUE(successes.empty() && failures.empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network
