#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "Engine/Testing/EngineTest.h"
#include "Base/LogRedaction.h"
#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Core/Net/WebRequestManual.h"
#include "Sdk/Core/Net/BasicWebResponse.h"
#include "Sdk/Services/Common/Utils/ResponseResults.h"

namespace Qalvi::Qdk::Services::Common {

enum class GameServiceError : std::int32_t { Unknown = -1, Internal = -2, PathNotFound = -100, Three = 3 };

}  // namespace Qalvi::Qdk::Services::Common

template <>
struct Qalvi::Core::Util::EnumValues<Qalvi::Qdk::Services::Common::GameServiceError> {
  using E = Qalvi::Qdk::Services::Common::GameServiceError;
  static constexpr std::array Values{E::Unknown, E::Internal, E::PathNotFound, E::Three};
};

namespace Qalvi::Qdk::Services::Common {
namespace {

using ::Qalvi::Core::QLogger::testing::LogCapture;
using Core::JsonUtil::JsonReader;
using Core::Util::LooseMapPtr;
using E = GameServiceError;

// The engine hosts the logger's console; the capture keeps the logged failures out of the output.
class ResponseResultsTest : public stavo::testing::EngineTest {
 protected:
  const LogCapture log_;
};

std::shared_ptr<const Core::Net::IWebResponse> Answer(int status, Core::Net::StringMap headers, std::string body) {
  return std::make_shared<Core::Net::BasicWebResponse>(status, std::move(body), std::nullopt, std::move(headers));
}

ServiceClientJsonResult Failed(std::shared_ptr<const Core::Net::IWebResponse> response,
                               TransportError error = TransportError::InternalError) {
  return ServiceClientJsonResult(error, nullptr, std::move(response), "Web request error.", nullptr, false);
}

ServiceClientJsonResult Succeeded(const char* json) {
  return ServiceClientJsonResult(ServiceUtils::ParseJsonObject(json), nullptr, Answer(200, {}, json));
}

Core::Net::StringMap Headers(const char* category, const char* message) {
  Core::Net::StringMap headers;
  if (category) headers.Set("ERROR-CATEGORY", category);
  if (message) headers.Set("ERROR-MESSAGE", message);
  return headers;
}

using Envelope = QalviServiceResponse<std::string, std::string>;

std::optional<Envelope> ParseEnvelope(const char* json) {
  JsonReader reader{std::string_view(json)};
  return Envelope::Parse(
      reader, [](JsonReader* data) { return data ? data->ReadString()->ToString() : std::string("no data"); },
      [](JsonReader* error) { return error ? error->ReadString()->ToString() : std::string("no error data"); });
}

TEST_F(ResponseResultsTest, TheEnvelopeReadsTheDataOnlyForA2xxHttpCode) {
  struct Case {
    const char* json;
    std::int32_t httpCode;
    std::int32_t statusCode;
    std::string expected;
  };
  const Case cases[] = {
      {R"({"success":true,"http_code":200,"data":"payload"})", 200, 0, "Either(Left(payload))"},
      {R"({"data":"payload","error_data":"why"})", 0, 0, "Either(Right(why))"},
      {R"({"http_code":404,"status_code":7,"extra":{"token":"x"}})", 404, 7, "Either(Right(no error data))"},
      {R"({"http_code":204})", 204, 0, "Either(Left(no data))"},
  };
  for (const Case& c : cases) {
    const auto envelope = ParseEnvelope(c.json);
    ASSERT_TRUE(envelope) << c.json;
    EXPECT_EQ(envelope->HttpCode(), c.httpCode) << c.json;
    EXPECT_EQ(envelope->StatusCode(), c.statusCode) << c.json;
    EXPECT_EQ(envelope->Result().ToString(), c.expected) << c.json;
  }
  EXPECT_FALSE(ParseEnvelope("[1]"));
  EXPECT_FALSE(ParseEnvelope("null"));
  const auto unknown = log_.Containing("Unknown key 'extra'");
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].message.find(R"("x")"), std::string::npos);
}

TEST_F(ResponseResultsTest, ExtractingAFailedAnswerMatchesTheErrorHeadersAgainstTheTable) {
  const ServiceUtils::ErrorTable<E> table{{"PATH_NOT_FOUND", E::PathNotFound}, {"NOT_FOUND", E::Three}};
  using Info = std::shared_ptr<const Core::Util::ErrorInfo<E>>;
  struct Case {
    ServiceClientJsonResult content;
    E error;
    std::string message;
  };
  const Case cases[] = {
      {Failed(Answer(404, Headers(nullptr, "PATH_NOT_FOUND"), "")), E::PathNotFound, "PATH_NOT_FOUND"},
      {Failed(Answer(404, Headers("svc.NOT_FOUND", "gone"), "")), E::Three, "gone"},
      {Failed(nullptr, TransportError::Timeout), E::Internal, "No response."},
      {Failed(Answer(500, {}, "")), E::Internal, "Web request error."},
      {Failed(Answer(400, Headers("svc.odd", "strange"), "")), E::Unknown, "strange"},
  };
  for (const Case& c : cases) {
    const Info info = ServiceUtils::ExtractResponse(
        c.content, table, E::Unknown, E::Internal, [](const LooseMapPtr&) -> Info { return nullptr; },
        [](Info errorInfo) { return errorInfo; });
    ASSERT_NE(info, nullptr) << c.message;
    EXPECT_EQ(info->Error(), c.error) << c.message;
    EXPECT_EQ(info->Message(), c.message);
  }
  const Info thrown = ServiceUtils::ExtractResponse(
      Succeeded("{}"), table, E::Unknown, E::Internal,
      [](const LooseMapPtr&) -> Info { throw std::runtime_error("bad shape"); },
      [](Info errorInfo) { return errorInfo; });
  EXPECT_EQ(thrown->Error(), E::Unknown);
  EXPECT_EQ(thrown->Message(), "Unexpected response.");
}

// Every failure line shows the exchange as method, path, status, sizes and a fingerprint: never the
// query, the headers (the client's address) or a body (the player's ids and attributes).
TEST_F(ResponseResultsTest, ExtractingAFailureLogsTheExchangeWithoutItsContent) {
  const ServiceUtils::ErrorTable<E> table{{"PATH_NOT_FOUND", E::PathNotFound}};
  const std::string sent = R"({"qid":"4242","attributes":{"country":"NL"}})";
  const std::string answer = R"({"qid":"4242","ip":"203.0.113.7"})";
  auto request = std::make_shared<Core::Net::WebRequestManual>(Core::Net::WebMethod::Post,
                                                                "https://h.example/v1/lookup?qid=4242", std::nullopt);
  request->SetText(sent);
  const auto withAddress = [](Core::Net::StringMap headers) {
    headers.Set("X-Client-Ip", "203.0.113.7");
    return headers;
  };
  for (const auto& response : {Answer(404, withAddress(Headers(nullptr, "PATH_NOT_FOUND")), answer),
                               Answer(400, withAddress(Headers("svc.odd", "strange")), answer),
                               Answer(500, withAddress({}), answer)}) {
    ServiceUtils::ExtractResponse(
        ServiceClientJsonResult(TransportError::InternalError, request, response, "Web request error.", nullptr, false),
        table, E::Unknown, E::Internal, [](const LooseMapPtr&) { return 0; }, [](auto) { return 1; });
  }
  const auto lines = log_.Containing("Result: ");
  ASSERT_EQ(lines.size(), 3U);
  for (const auto& line : lines) {
    EXPECT_NE(line.message.find("POST /v1/lookup status "), std::string::npos) << line.message;
    EXPECT_NE(line.message.find(", request " + std::to_string(sent.size()) + " bytes, response " +
                                std::to_string(answer.size()) + " bytes #" + sys::LogRedaction::Fingerprint(answer)),
              std::string::npos)
        << line.message;
    for (const char* hidden : {"4242", "203.0.113.7", "NL", "h.example"}) {
      EXPECT_EQ(line.message.find(hidden), std::string::npos) << hidden << " in " << line.message;
    }
  }
}

TEST_F(ResponseResultsTest, TheTaskFormsJudgeEveryEndOfTheirAntecedent) {
  const ServiceUtils::ErrorTable<E> table{{"PATH_NOT_FOUND", E::PathNotFound}};
  const auto count = [](const LooseMapPtr& map) { return static_cast<int>(map->Size()); };
  const auto extracted = [&](const sys::Task<ServiceClientJsonResult>& task) {
    return ServiceUtils::ExtractResponse(task, table, E::Unknown, E::Internal, count).Result();
  };
  EXPECT_EQ(extracted(sys::Task<>::FromResult(Succeeded(R"({"a":1,"b":2})"))).SuccessValue(), 2);
  const auto canceled = extracted(sys::Task<>::FromCanceled<ServiceClientJsonResult>());
  EXPECT_EQ(canceled.ErrorInfo()->Message(), "ExtractResponse antecedent was canceled.");
  const auto faulted =
      extracted(sys::Task<>::FromException<ServiceClientJsonResult>(std::make_exception_ptr(std::runtime_error("x"))));
  EXPECT_EQ(faulted.ErrorInfo()->Message(), "ExtractResponse antecedent was faulted.");
  const auto noHeaders = extracted(sys::Task<>::FromResult(Failed(Answer(500, {}, ""))));
  EXPECT_EQ(noHeaders.ErrorInfo()->Message(), "Error occurred, but no error headers were provided.");
  const auto withoutTable = ServiceUtils::ExtractResponse(
      sys::Task<>::FromResult(Failed(Answer(404, Headers(nullptr, "PATH_NOT_FOUND"), ""))), E::Unknown, E::Internal,
      count);
  EXPECT_EQ(withoutTable.Result().ErrorInfo()->Message(), "ExtractResponse antecedent was not successful.");

  const auto checked = ServiceUtils::CheckIfResponseSuccessful(sys::Task<>::FromCanceled<ServiceClientJsonResult>(),
                                                               table, E::Unknown, E::Internal);
  EXPECT_EQ(checked.Result().ErrorInfo()->Message(), "CheckIfResponseSuccessful antecedent was canceled.");
  const auto headerError = ServiceUtils::CheckIfResponseSuccessful(
      sys::Task<>::FromResult(Failed(Answer(404, Headers("x", "PATH_NOT_FOUND here"), ""))), table, E::Unknown,
      E::Internal);
  EXPECT_EQ(headerError.Result().ErrorValue(), E::PathNotFound);
}

TEST_F(ResponseResultsTest, TheStatusOfAnAnswerMapDecidesAndItsErrorObjectNamesTheError) {
  struct Case {
    const char* json;
    std::optional<E> error;
    std::string message;
  };
  const Case cases[] = {
      {R"({"status":0})", std::nullopt, ""},
      {R"({"status_code":3,"error":{"code":3,"message":"m"}})", E::Three, "m"},
      {R"({"status":9,"error_data":{"code":9,"message":"m"}})", E::Unknown, "[Unknown Error Code: 9] m"},
      {R"({"result":"ok"})", E::Internal, "Unable to parse status/status_code from response data."},
      {R"({"status":2})", E::Internal, "Unable to parse error info"},
      {R"({"status":2,"error":{"code":2}})", E::Internal, "Unable to parse error info"},
  };
  for (const Case& c : cases) {
    const auto result =
        ServiceUtils::CheckIfResponseSuccessful(sys::Task<>::FromResult(Succeeded(c.json)), E::Unknown, E::Internal)
            .Result();
    ASSERT_EQ(result.IsSuccessful(), !c.error) << c.json;
    if (!c.error) continue;
    EXPECT_EQ(result.ErrorValue(), *c.error) << c.json;
    EXPECT_EQ(result.ErrorInfo()->Message(), c.message) << c.json;
  }
  EXPECT_EQ(log_.Containing("Received error with unknown code: 9.").size(), 1u);
}

TEST_F(ResponseResultsTest, ArraysAndObjectsAreReadWithTheElementParser) {
  JsonReader list{std::string_view(R"([1,2,3])")};
  const auto numbers =
      ServiceUtils::ParseReadOnlyCollection<int>(list, [](JsonReader& reader) { return *reader.ReadInt(); });
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
  JsonReader empty{std::string_view("[]")};
  EXPECT_EQ(ServiceUtils::ParseReadOnlyCollection<int>(empty, [](JsonReader& reader) { return *reader.ReadInt(); }),
            std::vector<int>());
  JsonReader object{std::string_view(R"({"b":2,"a":1})")};
  const auto map =
      ServiceUtils::ParseReadOnlyDictionary<int>(object, [](JsonReader& reader) { return *reader.ReadInt(); });
  ASSERT_TRUE(map);
  EXPECT_EQ(map->begin()->first, "b");
  EXPECT_EQ(*map->Find("a"), 1);
}

TEST_F(ResponseResultsTest, AnEnvelopeIsReadFromATextAnswerOnceItsTaskEnds) {
  const auto data = [](JsonReader* reader) { return reader ? reader->ReadString()->ToString() : std::string(); };
  const auto text = [](const char* body) {
    return sys::Task<>::FromResult(ServiceClientTextResult(std::optional<std::string>(body), nullptr, nullptr));
  };
  const auto envelope =
      ServiceUtils::ParseZsr<std::string, std::string>(text(R"({"http_code":200,"data":"d"})"), data, data);
  ASSERT_TRUE(envelope.Result());
  EXPECT_EQ(envelope.Result()->Result().ToString(), "Either(Left(d))");
  const auto empty = ServiceUtils::ParseZsr<std::string, std::string>(text(""), data, data);
  EXPECT_FALSE(empty.Result());
  const auto canceled = ServiceUtils::ParseZsr<std::string, std::string>(
      sys::Task<>::FromCanceled<ServiceClientTextResult>(), data, data);
  EXPECT_TRUE(canceled.IsFaulted());

  const auto failed = sys::Task<>::FromResult(Failed(nullptr));
  ServiceUtils::IgnoreErrors(failed).Wait();
  EXPECT_TRUE(failed.Result().IsErrorChecked());
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::Common
