/*
 * Checks the building blocks of the unified REST layer one at a time, without sending a request.
 * The request tests cover URL composition, status acceptance, body handling and token validation;
 * the rest cover the exception, the error response, the error builders, the log texts and the
 * parameter attributes. Messages are compared as exact text, mostly in full, so a change of
 * wording in the code under test fails here. Token age is judged against a fixed clock, and
 * warnings are read through a console capture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Base/Exception.h"
#include "Base/LogRedaction.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiException.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiUtils.h"
#include "Source/Framework/Core/Network/UnifiedRest/URErrorResponse.h"
#include "Source/Framework/Core/Network/tests/RestTesting/ScriptedHttpAdapter.h"
#include "Source/Framework/Core/Network/tests/RestTesting/UnifiedRestFixtures.h"
#include "Source/Framework/Core/tests/FixedClock.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using ::testing::HasSubstr;
using Testing::ChannelRequest;
using Testing::DayToken;
using Testing::ScriptedHttpAdapter;

// The instant the fixed clock reports, and the point from which token ages are counted back.
const sys::DateTime kNow(2024, 5, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc);

// No slash is merged: a base that ends in "/" and a path that starts with one give "//". Url also
// leaves the ${app-id} and ${qid} placeholders as they are, since filling them is a separate step.
TEST(URBaseRequest, UrlIsThePlainConcatenationOfBaseAndPath) {
  ChannelRequest request;
  request.Base = "https://api.example.test/";
  EXPECT_EQ(request.Url(), "https://api.example.test//messaging/v1/app/${app-id}/channel/email/id/${qid}");
}

TEST(URBaseRequest, AcceptsOnlyStatus200) {
  const ChannelRequest request;
  HttpError error = HttpError::Unknown;
  // Starts with a stale text and a kind other than None to prove that acceptance resets both
  // outputs instead of leaving them untouched.
  std::optional<std::string> message = "stale";
  EXPECT_TRUE(request.AcceptResponse(ScriptedHttpAdapter::Completed(200, "anything"), error, message));
  EXPECT_EQ(error, HttpError::None);
  EXPECT_EQ(message, std::nullopt);

  // 204 is refused although it is a success status in HTTP. The message gives the body's size and
  // fingerprint, here 0 bytes, and not the body itself.
  EXPECT_FALSE(request.AcceptResponse(ScriptedHttpAdapter::Completed(204, ""), error, message));
  EXPECT_EQ(error, HttpError::InvalidStatusCode);
  EXPECT_EQ(message, "Server invalid status code returned from server. StatusCode=204, Data=0 bytes #" +
                         sys::LogRedaction::Fingerprint(""));
  EXPECT_FALSE(request.AcceptResponse(ScriptedHttpAdapter::Completed(201, "{}")));
}

TEST(URBaseRequest, DataBodyIsItsJsonAndAlwaysSetsTheJsonContentType) {
  ChannelRequest request;
  // Set beforehand so the test can show that SetBody with a data object overwrites a content type
  // chosen earlier. A caller wanting another type cannot get it by setting it first.
  request.SetContentType("text/plain");
  Testing::SubscribeData data;
  data.address = "a@b";
  request.SetBody(&data);
  const std::string expected = R"({"address":"a@b"})";
  EXPECT_EQ(request.Body(), HttpBytes(expected.begin(), expected.end()));
  EXPECT_EQ(request.ContentType(), "application/json");
}

// The two overloads refuse absence with different messages, one for an empty optional of bytes and
// one for a null object pointer. Neither exception is expected to change the request, so Body is
// still empty at the end.
TEST(URBaseRequest, AbsentBodiesAreRefused) {
  ChannelRequest request;
  try {
    request.SetBody(std::optional<HttpBytes>());
    FAIL() << "expected URApiException";
  } catch (const URApiException& exception) {
    EXPECT_EQ(exception.Message(), "Data cannot be null.");
    // No API error is attached because the fault lies in the argument and not in a call.
    EXPECT_FALSE(exception.ApiError());
  }
  try {
    // The cast selects the object pointer overload; the empty optional above selects the one
    // taking bytes.
    request.SetBody(static_cast<const Infra::SerializableBaseObject*>(nullptr));
    FAIL() << "expected URApiException";
  } catch (const URApiException& exception) {
    EXPECT_EQ(exception.Message(), "Provided cannot be null.");
  }
  EXPECT_EQ(request.Body(), std::nullopt);
}

TEST(URBaseRequest, ExpiredTokenFailsValidationWithAWarnNamingTheEndpoint) {
  // Must be alive while Validate runs, so that the token's age is measured from kNow and not from
  // the real time.
  const Core::Testing::FixedClock clock(kNow);
  ChannelRequest request;
  // A request without a token passes, so a token is optional and only an expired one fails
  // validation.
  EXPECT_TRUE(request.Validate());
  // Issued 86401 seconds before kNow, one second more than 24 hours.
  request.SetJwtToken(std::make_shared<DayToken>("t", Time::TDateTime(kNow + sys::TimeSpan::FromSeconds(-86401))));

  std::optional<std::string> message;
  EXPECT_FALSE(request.Validate(message));
  EXPECT_EQ(message, "JWT Token has expired. Cannot make any request.");

  // Capture starts after the first failed call, so the single line counted below comes from the
  // overload that takes no message argument.
  stavo::ConsoleCapture console;
  EXPECT_FALSE(request.Validate());
  ASSERT_EQ(console.Lines().size(), 1U);
  EXPECT_EQ(console.Lines()[0].type, stavo::LogType::Warning);
  EXPECT_THAT(console.Texts()[0],
              HasSubstr("Request could not be validated with error message: JWT Token has expired. Cannot make any "
                        "request., API End point: https://api.example.test/messaging/v1/app/${app-id}/channel/email/"
                        "id/${qid}"));
}

// The composed text is the kind's name, " - " and the error's message, so Timeout with "took too
// long" gives "Timeout - took too long". A text passed explicitly replaces all of it, including
// the kind.
TEST(URApiException, ComposesItsMessageFromTheErrorUnlessGivenOne) {
  const URApiException fromError(URApiError(HttpError::Timeout, "took too long", 0));
  EXPECT_EQ(fromError.Message(), "Timeout - took too long");
  ASSERT_TRUE(fromError.ApiError());
  EXPECT_EQ(fromError.ApiError()->StatusCode, 0);
  EXPECT_EQ(URApiException(URApiError(HttpError::Client, "x"), "own").Message(), "own");
}

TEST(URErrorResponse, IsValidOnlyForARealErrorThatIsNotA200Body) {
  URErrorResponse error(nullptr, HttpError::Network, "down");
  EXPECT_TRUE(error.Validate());
  // Each refusal is tried with the other condition satisfied: code 200 with a real kind, then kind
  // None with code 500.
  error.ResponseCode = 200;
  EXPECT_FALSE(error.Validate());
  error.ResponseCode = 500;
  error.ErrorType = HttpError::None;
  EXPECT_FALSE(error.Validate());
}

TEST(URApiUtils, ErrorBuilders) {
  auto request = std::make_shared<ChannelRequest>();
  // HttpError::None means there is nothing to report, so the builder returns null and callers have
  // to check for it.
  EXPECT_EQ(URApiUtils::ParseErrorResponse(request, HttpError::None, "x"), nullptr);

  const auto parsed = URApiUtils::ParseErrorResponse(request, HttpError::Timeout, std::nullopt);
  EXPECT_EQ(parsed->Request(), request);
  EXPECT_EQ(parsed->ErrorType, HttpError::Timeout);
  EXPECT_EQ(parsed->ErrorMessage, std::nullopt);

  // Given no text, this builder supplies a default message, whereas ParseErrorResponse above
  // leaves the message empty.
  const auto generic = URApiUtils::CreateGenericResponseParseError(request, std::nullopt);
  EXPECT_EQ(generic->ErrorType, HttpError::Unknown);
  EXPECT_EQ(generic->ErrorMessage, "Cannot parse error response");
  EXPECT_EQ(generic->RawResponse(), std::nullopt);
}

// The Authorization header keeps its line but loses its value, so a log shows that a token was
// sent without revealing it. Other headers, such as app-id, are written with their values. Both
// texts are compared whole, so the uneven spacing in them is part of the expectation.
TEST(URApiUtils, CallLogTextNamesEveryHeaderButNeverTheBearerToken) {
  HttpHeaders headers;
  headers.Set("Authorization", "Bearer secret-token");
  headers.Set("app-id", "plovix");
  EXPECT_EQ(URApiUtils::CreateCallLogString("Svc", "GET", "/p", "https://h/p", "{}", "4.8.0", true, headers, 2.5F),
            "Calling service Svc endpoint path \"/p\"\n\t-- URL Path     : /p\n\t-- URL          : https://h/p"
            "\n\t-- HTTP Method  :  GET\n\t-- RequestData  : {}\n\t-- SDKVersion   : 4.8.0"
            "\n\t-- Cached Request   : True\n\t-- Timeout   : 2.5"
            "\n\t-- Header: Authorization=\n\t-- Header: app-id=plovix");
  EXPECT_EQ(URApiUtils::CreateResponseLogString("Svc", "/p", "https://h/p", "body", HttpError::InvalidStatusCode,
                                                "bad", false),
            "Response to service Svc endpoint path \"/p\"\n\t-- URL Path     : /p\n\t-- URL          : https://h/p"
            "\n\t-- ResponseData : body\n\t-- HTTPError    : InvalidStatusCode\n\t-- ErrorMessage : bad"
            "\n\t-- Cached Request : False");
}

TEST(URParameterAttributes, RefuseAnEmptyName) {
  EXPECT_THROW(URIncompleteUrlParameterAttribute(""), sys::ArgumentNullException);
  EXPECT_THROW(URUrlQueryParameterAttribute("", true), sys::ArgumentNullException);
  EXPECT_THROW(URHeaderParameterAttribute(""), sys::ArgumentNullException);
  // The second constructor argument is what IncludeInHeaders reports.
  EXPECT_TRUE(URUrlQueryParameterAttribute("q", true).IncludeInHeaders());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network
