/*
 * Checks the compliance REST client from the signature over its identity values up to the requests
 * it sends and the answers it accepts. Most tests wrap a client method in a `Call`, which turns
 * its typed success and failure callbacks into one `Outcome`, so that tables can mix response
 * types. Tests of the wire format go through the real HTTP adapter to a local server, and the host
 * must be stepped until the answer arrives. Tests of timeouts and of a missing base URL use an
 * adapter that records requests and never answers. The app id in the shared context, the default
 * user id and the platform language must be in place before a call, or the client refuses it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Console.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/Testing/EnvironmentApplicationInfo.h"
#include "Source/Framework/Core/Network/Http/URWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceRestInternal.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceSignature.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceRequests.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Compliance/tests/FakePlatformLayer.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using Core::Network::HttpError;
using Core::Network::URApiError;
using stavo::testing::HttpAnswer;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

// Shared by the client under test and by the expected signatures, which match only if both sides
// use the same key.
constexpr const char* Secret = "k";

// The outcome of one call of any response type.
struct Outcome {
  bool succeeded = false;
  // Set on failure only. When both this is empty and `succeeded` is false, no callback came at
  // all.
  std::optional<URApiError> error;
  // Held by the base type so that one Outcome fits every call. A test that needs only the status
  // can read it without a cast.
  std::shared_ptr<ComplianceResponseBase> response;
};

// Starts a call and reports its outcome.
using Call = std::function<void(IComplianceRestInternal& client, std::function<void(Outcome)> done)>;

template <class TResponse>
IComplianceRestInternal::OnSuccess<TResponse> Succeeded(std::function<void(Outcome)> done) {
  // Moving the typed pointer into the Outcome converts it to the base pointer, so TResponse must
  // derive from ComplianceResponseBase.
  return [done](std::shared_ptr<TResponse> response) { done(Outcome{true, std::nullopt, std::move(response)}); };
}
inline IComplianceRestInternal::OnFail Failed(std::function<void(Outcome)> done) {
  return [done](const URApiError& error) { done(Outcome{false, error, nullptr}); };
}

// A table entry for one call: `invoke` calls the client with the two callbacks.
template <class TResponse, class Invoke>
Call MakeCall(Invoke invoke) {
  // `invoke` is a generic lambda, so the response type cannot be deduced from it and each table
  // entry names it. `done` is copied into both callbacks, and whichever one the client calls
  // produces the Outcome.
  return [invoke](IComplianceRestInternal& client, std::function<void(Outcome)> done) {
    invoke(client, Succeeded<TResponse>(done), Failed(done));
  };
}

TEST(ComplianceSignatureTest, SignsTheSevenValuesAndTheSecretInOrder) {
  const ComplianceSignature::Values values{"a", "b", "c", "d", 7, "e", "f"};
  // The expected texts are fixed rather than computed, so a change of the algorithm, the order or
  // the encoding shows up here. The other tests build their expectation with Create itself and
  // would not notice it.
  EXPECT_EQ(ComplianceSignature::Create("k", values), "ZGYyYmMzMjU3YTZiNzVkYTcyNzUzNzdmNTkwMDZmMTI=");
  // Absent values and a zero timestamp still give a definite signature instead of an error.
  EXPECT_EQ(
      ComplianceSignature::Create("k", {std::nullopt, std::nullopt, std::nullopt, "android", 0, std::nullopt, "u"}),
      "Yzg1NWMzMDdlODc4M2Y3Nzc4MTZlMmZiNmYyM2FkMDQ=");

  // One change for each signed value. A value left out of the signature would give the same result
  // before and after its change, and the loop below would fail on it.
  const std::function<void(ComplianceSignature::Values&)> changes[] = {
      [](auto& v) { v.appId = "x"; },    [](auto& v) { v.appVersion = "x"; }, [](auto& v) { v.language = "x"; },
      [](auto& v) { v.platform = "x"; }, [](auto& v) { v.timestamp = 8; },    [](auto& v) { v.sdkVersion = "x"; },
      [](auto& v) { v.userId = "x"; },
  };
  for (const auto& change : changes) {
    ComplianceSignature::Values changed = values;
    change(changed);
    EXPECT_NE(ComplianceSignature::Create("k", changed), ComplianceSignature::Create("k", values));
  }
  EXPECT_NE(ComplianceSignature::Create("k2", values), ComplianceSignature::Create("k", values));
}

class ComplianceRestInternalTest : public stavo::testing::EngineTest {
 protected:
  // The context has to exist before the app id is put into it. Together with the user id this
  // makes a call valid, so a test that wants a refusal must take one of them away.
  void SetUp() override {
    EngineTest::SetUp();
    Core::Context::GetInstance().CreateContext("ctx/common");
    Core::Context::GetInstance().PutData("ctx/common", "appid", sys::Object(std::string("app")));
    client.SetDefaultUserId("u1");
  }
  void TearDown() override {
    // The context is a process-wide singleton, so it is destroyed here to keep the app id from
    // reaching the next test.
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  // Makes the call and steps the host until one of the callbacks has run. If none comes, the
  // expectation fails and an empty Outcome is returned, so the caller can go on without reading an
  // unset optional.
  Outcome Run(const Call& call) {
    std::optional<Outcome> outcome;
    call(client, [&outcome](Outcome o) { outcome = std::move(o); });
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return outcome.has_value(); }));
    return outcome.value_or(Outcome{});
  }
  // The one request the server received, as JSON.
  Json SentBody() const {
    const auto requests = server.Requests();
    EXPECT_EQ(requests.size(), 1U);
    return requests.empty() ? Json() : Json::parse(requests.back().body);
  }
  // Gives eight endpoints the same 200 answer, under the "/v2" prefix that the client's base URL
  // also has. Calling it again replaces the earlier body, which the signature test relies on for
  // each of its cases.
  void AnswerAll(const std::string& body) {
    for (const std::string_view path :
         {ComplianceServiceConsts::Api::EndpointTOSAccept, ComplianceServiceConsts::Api::EndpointGetUserData,
          ComplianceServiceConsts::Api::EndpointGDPRConsentAccept,
          ComplianceServiceConsts::Api::EndpointCCPADenyConsent, ComplianceServiceConsts::Api::EndpointAgeGateData,
          ComplianceServiceConsts::Api::EndpointPersonalDataShowRequest,
          ComplianceServiceConsts::Api::EndpointPersonalDataVerifyEmail,
          ComplianceServiceConsts::Api::EndpointPersonalDataDeleteRequest}) {
      server.Answer("/v2" + std::string(path), HttpAnswer{200, {}, body, {}});
    }
  }

  // The order of these members matters: the client's initializer uses the server's URL and the
  // platform, so both must be declared, and thus constructed, before it.
  stavo::testing::LocalHttpServer server;
  // Shared with the client, so a test can change the language after construction and the next call
  // picks it up.
  std::shared_ptr<Testing::FakePlatformLayer> platform = std::make_shared<Testing::FakePlatformLayer>();
  ComplianceRestInternal client{
      Secret, platform, server.Url("/v2"),
      std::make_shared<Core::Network::URApiAdapter>(std::make_shared<Core::Network::URWebRequestHttpAdapter>(
          std::make_shared<Core::CoroutineController>(), 30.0f))};
};

TEST_F(ComplianceRestInternalTest, BodyCarriesTheIdentityTheDefaultsAndTheSignatureOverThem) {
  AnswerAll(R"({"status":"ok"})");
  // Set before the call because the body takes its language from the platform. The value differs
  // from the English used elsewhere, so a fixed default could not pass.
  platform->systemLanguage = "German";
  client.SetDefaultQid("q1");

  const Outcome outcome =
      Run(MakeCall<PostAcceptTOSResponse>([](auto& c, auto ok, auto fail) { c.PostAcceptTOS(ok, fail); }));
  ASSERT_TRUE(outcome.succeeded);
  EXPECT_EQ(outcome.response->Status, "ok");

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/v2/accept");
  const Json body = Json::parse(requests[0].body);
  // The ordered JSON type keeps the members as they were sent, so this comparison checks their
  // order as well as their names. The default type would sort them by name.
  std::vector<std::string> members;
  for (const auto& [name, value] : body.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"requestTimestamp", "header", "appId", "appVersion", "userId",
                                               "platform", "segments", "sdkVersion", "language", "qid"}));
  EXPECT_EQ(body["appId"], "app");
  EXPECT_EQ(body["appVersion"], "1.0.0");
  EXPECT_EQ(body["userId"], "u1");
  EXPECT_EQ(body["platform"], "android");
  // Without segments the member is still sent, as null, rather than left out.
  EXPECT_TRUE(body["segments"].is_null());
  EXPECT_EQ(body["sdkVersion"], "5.3.0");
  EXPECT_EQ(body["language"], "German");
  EXPECT_EQ(body["qid"], "q1");
  // The time differs in every run, so it is read back from the body and the signature is computed
  // again from it.
  const std::int64_t timestamp = body["requestTimestamp"];
  // The signature covers seven of the values sent. The qid and the segments are not among them, so
  // changing those leaves the header as it is.
  EXPECT_EQ(body["header"],
            ComplianceSignature::Create(Secret, {"app", "1.0.0", "German", "android", timestamp, "5.3.0", "u1"}));
}

TEST_F(ComplianceRestInternalTest, EachCallSendsItsOwnMembers) {
  AnswerAll(R"({"status":"ok"})");
  struct Case {
    const char* name;
    Call call;
    const char* target;
    // What the call adds to the ten common members. An optional argument that was not given is
    // expected as null, not as a missing member.
    Json members;
  };
  // A call that adds nothing is given as Json::object(), because an empty pair of braces would
  // make a null value, which does not equal an empty object.
  const Case cases[] = {
      {"user data without e-mail",
       MakeCall<PostGetUserDataResponse>([](auto& c, auto ok, auto fail) { c.PostGetUserData(ok, fail); }),
       "/v2/get-user-data",
       {{"email", nullptr}}},
      {"user data",
       MakeCall<PostGetUserDataResponse>([](auto& c, auto ok, auto fail) { c.PostGetUserData("a@b.c", ok, fail); }),
       "/v2/get-user-data",
       {{"email", "a@b.c"}}},
      {"GDPR accept",
       MakeCall<PostGDPRAcceptConsentResponse>([](auto& c, auto ok, auto fail) { c.PostGDPRAcceptConsent(ok, fail); }),
       "/v2/consent/accept",
       {{"locale", "en_US"}}},
      {"delete, GDPR unknown",
       MakeCall<PostDeletePersonalDataResponse>(
           [](auto& c, auto ok, auto fail) { c.PostDeletePersonalData(true, std::nullopt, ok, fail); }),
       "/v2/personal-data/delete",
       {{"tosStatus", true}, {"gdprStatus", nullptr}, {"locale", "en_US"}}},
      {"delete",
       MakeCall<PostDeletePersonalDataResponse>(
           [](auto& c, auto ok, auto fail) { c.PostDeletePersonalData(false, true, ok, fail); }),
       "/v2/personal-data/delete",
       {{"tosStatus", false}, {"gdprStatus", true}, {"locale", "en_US"}}},
      {"age gate",
       MakeCall<PostAgeGateDataResponse>([](auto& c, auto ok, auto fail) {
         c.PostAgeGateData("2025-01-02T03:04:05.678+01:00", "18-34", std::nullopt, ok, fail);
       }),
       "/v2/age-gate-data",
       {{"ageCollectedTime", "2025-01-02T03:04:05.678+01:00"}, {"ageInput", "18-34"}, {"countryCode", nullptr}}},
      {"show data",
       MakeCall<PostShowPersonalDataResponse>(
           [](auto& c, auto ok, auto fail) { c.PostShowPersonalData("a@b.c", ok, fail); }),
       "/v2/personal-data/show",
       {{"email", "a@b.c"}}},
      {"verify",
       MakeCall<PostVerifyMailResponse>(
           [](auto& c, auto ok, auto fail) { c.PostVerifyMail("a@b.c", "1234", ok, fail); }),
       "/v2/personal-data/verify-email",
       {{"email", "a@b.c"}, {"emailVerificationCode", "1234"}}},
      {"CCPA deny",
       MakeCall<PostCCPADenyConsentResponse>([](auto& c, auto ok, auto fail) { c.PostCCPADenyConsent(ok, fail); }),
       "/v2/ccpa/deny", Json::object()},
  };
  // The server keeps the requests of all cases, so the expected count grows by one per call. This
  // catches a call that sends nothing or sends twice, and makes back() the request of the current
  // case.
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Run(c.call).succeeded);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), ++sent);
    EXPECT_EQ(requests.back().target, c.target);
    Json own = Json::parse(requests.back().body);
    // Once the common members are taken out, the rest must equal the call's own members exactly,
    // so an unexpected extra one fails too. Erasing a name that is not there does nothing; that
    // the common ones are present is checked by the test before.
    for (const char* base : {"requestTimestamp", "header", "appId", "appVersion", "userId", "platform", "segments",
                             "sdkVersion", "language", "qid"}) {
      own.erase(base);
    }
    EXPECT_EQ(own, c.members);
  }
}

TEST_F(ComplianceRestInternalTest, AnswersAreTakenOnlyWithoutUserdataOrWithTheirSignature) {
  // The values the answer gives back as userdata. They are the same ones that go into
  // `goodHeader`, so the pair is valid with the timestamp 1700000000.
  const Json identity = {{"appId", "app"},        {"appVersion", "1.0.0"}, {"language", "English"},
                         {"platform", "android"}, {"sdkVersion", "5.3.0"}, {"userId", "u1"}};
  const std::string goodHeader =
      ComplianceSignature::Create(Secret, {"app", "1.0.0", "English", "android", 1700000000, "5.3.0", "u1"});
  Json withoutSdkVersion = identity;
  // Leaves a userdata that is not empty, so the check is made, but cannot supply one of the signed
  // values. This is refused with a message of its own, different from that of a wrong signature.
  withoutSdkVersion.erase("sdkVersion");
  struct Case {
    const char* name;
    Json answer;
    // The expected part of the error message, or nothing if the answer must be accepted.
    std::optional<std::string> refusal;
    // Taken without a check, which a warning says.
    bool unchecked = false;
  };
  // Two ways lead to acceptance: no userdata to check, where even the header "anything" passes, or
  // a header that matches. With the time 1700000001 and a header made for 1700000000 the
  // signatures differ, and a missing header is refused with the same message.
  const Case cases[] = {
      {"no userdata", {{"status", "ok"}}, std::nullopt, true},
      {"empty userdata", {{"header", "anything"}, {"userdata", Json::object()}}, std::nullopt, true},
      {"signed", {{"responseTimestamp", 1700000000}, {"header", goodHeader}, {"userdata", identity}}, std::nullopt},
      {"signed over another time",
       {{"responseTimestamp", 1700000001}, {"header", goodHeader}, {"userdata", identity}},
       "Header signature cannot validated."},
      {"unsigned", {{"responseTimestamp", 1700000000}, {"userdata", identity}}, "Header signature cannot validated."},
      {"userdata lacks a signed field",
       {{"responseTimestamp", 1700000000}, {"header", goodHeader}, {"userdata", withoutSdkVersion}},
       "fieldName is not in userdata."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case so that a warning from an earlier case is not counted for this one.
    stavo::ConsoleCapture console;
    AnswerAll(c.answer.dump());
    const Outcome outcome = Run(MakeCall<PostGDPRAcceptConsentResponse>(
        [](auto& c, auto ok, auto fail) { c.PostGDPRAcceptConsent(ok, fail); }));
    const std::vector<std::string> lines = console.Texts();
    const bool warned = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("carries no userdata, so its signature is not checked") != std::string::npos;
    });
    // Compared in both directions: an unchecked answer must warn, and an answer whose signature is
    // checked must not.
    EXPECT_EQ(warned, c.unchecked);
    if (!c.refusal) {
      EXPECT_TRUE(outcome.succeeded);
      continue;
    }
    ASSERT_TRUE(outcome.error);
    // The server answered with status 200, so the error comes from the client's own check of the
    // content and not from the transport.
    EXPECT_EQ(outcome.error->ErrorType, HttpError::InvalidResponse);
    EXPECT_THAT(outcome.error->ErrorMessage, HasSubstr(*c.refusal));
  }
}

// Covers both kinds of refusal: arguments that are not valid for one call, and identity values
// that every body needs. In both the client reports the error before anything reaches the network.
TEST_F(ComplianceRestInternalTest, InvalidBodiesFailAtOnceWithoutBeingSent) {
  struct Case {
    const char* name;
    // Runs after the valid defaults are restored and takes away one of them. It is empty where the
    // fault lies in the arguments of the call.
    std::function<void()> arrange;
    Call call;
    std::string message;
  };
  // Each case has a single fault, so the message is certain to belong to it. The age must be one
  // of the listed range texts: "18-34" passes in the cases that fail for another reason, while the
  // plain number "12" is refused.
  const Case cases[] = {
      {"age outside the ranges", [] {}, MakeCall<PostAgeGateDataResponse>([](auto& c, auto ok, auto fail) {
         c.PostAgeGateData("2025-01-02T03:04:05.678+01:00", "12", "gb", ok, fail);
       }),
       "Age is not a valid option: 12, Valid entries: 13-17, 18-34, 35-49, 50+"},
      {"no age time", [] {}, MakeCall<PostAgeGateDataResponse>([](auto& c, auto ok, auto fail) {
         c.PostAgeGateData("", "18-34", "gb", ok, fail);
       }),
       "Age Collection Time should not be an empty string or null."},
      {"no e-mail to show", [] {}, MakeCall<PostShowPersonalDataResponse>([](auto& c, auto ok, auto fail) {
         c.PostShowPersonalData("", ok, fail);
       }),
       "Email address cannot be empty or null."},
      {"no verification code", [] {},
       MakeCall<PostVerifyMailResponse>([](auto& c, auto ok, auto fail) { c.PostVerifyMail("a@b.c", "", ok, fail); }),
       "Verification code cannot be empty or null."},
      {"no user id", [this] { client.SetDefaultUserId(std::nullopt); },
       MakeCall<PostAcceptTOSResponse>([](auto& c, auto ok, auto fail) { c.PostAcceptTOS(ok, fail); }),
       "Missing UserId"},
      {"no language", [this] { platform->systemLanguage.clear(); },
       MakeCall<PostAcceptTOSResponse>([](auto& c, auto ok, auto fail) { c.PostAcceptTOS(ok, fail); }),
       "Missing Language"},
      {"no app id", [] { Core::Context::GetInstance().RemoveData("ctx/common", "appid"); },
       MakeCall<PostAcceptTOSResponse>([](auto& c, auto ok, auto fail) { c.PostAcceptTOS(ok, fail); }),
       "Missing AppId"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back what an earlier case removed. Without this, the case with no language would still
    // lack the user id and might fail with the wrong message.
    client.SetDefaultUserId("u1");
    platform->systemLanguage = "English";
    Core::Context::GetInstance().PutData("ctx/common", "appid", sys::Object(std::string("app")), true);
    c.arrange();
    std::optional<Outcome> outcome;
    // Called directly and not through Run, because the error must already be there when the call
    // returns, with no frame stepped.
    c.call(client, [&outcome](Outcome o) { outcome = std::move(o); });
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->ErrorType, HttpError::InvalidRequest);
    EXPECT_EQ(outcome->error->ErrorMessage, c.message);
  }
  // A few frames are run first so that a request started by mistake has a chance to reach the
  // server before the list is found empty.
  Host().RunFrames(3);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ComplianceRestInternalTest, InSunsetPhaseTwoNothingIsSent) {
  // The server would answer this call with success, so the failure below can only come from the
  // sunset phase.
  AnswerAll(R"({"status":"ok"})");
  // Has to be in place before the call and stay in scope while it runs.
  Testing::SunsetActivationTesting sunset(SunsetState::Phase2);
  const Outcome outcome =
      Run(MakeCall<PostAcceptTOSResponse>([](auto& c, auto ok, auto fail) { c.PostAcceptTOS(ok, fail); }));
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->ErrorType, HttpError::Client);
  EXPECT_EQ(outcome.error->ErrorMessage, "Sunset");
  EXPECT_TRUE(server.Requests().empty());
}

// Keeps what the client hands to the pipeline; answers nothing.
class RecordingAdapter final : public Core::Network::IURApiAdapter {
 public:
  void FlushInMemoryCache() override {}
  // Stores the request and drops the handlers, so neither callback of a call that gets this far
  // ever runs. Tests with this adapter look at the stored request instead of an Outcome. Every
  // call is expected to be a POST, even those that only fetch data.
  void Send(Core::Network::URRequestType requestType, std::shared_ptr<Core::Network::URBaseRequest> request,
            Core::Network::URResponseKind, Core::Network::URApiHandlers::OnSuccess<Core::Network::URBaseResponse>,
            Core::Network::URApiHandlers::OnError, std::shared_ptr<Core::Network::IURApiLifecycle>) override {
    EXPECT_EQ(requestType, Core::Network::URRequestType::Post);
    requests.push_back(std::move(request));
  }
  std::vector<std::shared_ptr<Core::Network::URBaseRequest>> requests;
};

TEST_F(ComplianceRestInternalTest, LastAmendedLegalGivesUpAfterFiveSecondsEveryOtherCallAfterTwenty) {
  auto adapter = std::make_shared<RecordingAdapter>();
  // A separate client with its own platform layer, because the fixture's client is bound to the
  // real HTTP adapter. It needs its own default user id, or its calls would be refused before they
  // reach the adapter.
  ComplianceRestInternal recorded(Secret, std::make_shared<Testing::FakePlatformLayer>(), "https://host/v2", adapter);
  recorded.SetDefaultUserId("u1");
  const auto ignore = [](Outcome) {};
  // The short limit belongs to the first entry alone. The others are a sample of the remaining
  // calls, with at least one from each of the terms, user data, GDPR, CCPA and deletion groups.
  const std::pair<Call, float> calls[] = {
      {MakeCall<PostGetLastAmendedLegalResponse>(
           [](auto& c, auto ok, auto fail) { c.PostGetLastAmendedLegal(ok, fail); }),
       5.0f},
      {MakeCall<PostAcceptTOSResponse>([](auto& c, auto ok, auto fail) { c.PostAcceptTOS(ok, fail); }), 20.0f},
      {MakeCall<PostGetUserDataResponse>([](auto& c, auto ok, auto fail) { c.PostGetUserData(ok, fail); }), 20.0f},
      {MakeCall<PostGDPRDenyConsentResponse>([](auto& c, auto ok, auto fail) { c.PostGDPRDenyConsent(ok, fail); }),
       20.0f},
      {MakeCall<PostCCPAAcceptConsentResponse>([](auto& c, auto ok, auto fail) { c.PostCCPAAcceptConsent(ok, fail); }),
       20.0f},
      {MakeCall<PostDeletePersonalDataResponse>(
           [](auto& c, auto ok, auto fail) { c.PostDeletePersonalData(true, false, ok, fail); }),
       20.0f},
  };
  for (const auto& [call, timeout] : calls) {
    call(recorded, ignore);
    ASSERT_FALSE(adapter->requests.empty());
    // The limit is read from the request itself, so no time has to pass in the test.
    EXPECT_EQ(adapter->requests.back()->Timeout(), timeout);
  }
  // The first request is the one for the amended legal texts. Its URL is the base URL given to the
  // constructor followed by the endpoint's path.
  EXPECT_EQ(adapter->requests.front()->Url(), "https://host/v2/legal/amended");
}

TEST_F(ComplianceRestInternalTest, OnlyStagingAndProductionHaveTheBackEndAndElsewhereCallsFailUnsent) {
  using Core::Infra::Environment;
  // Staging expects the production URL, not one of its own. The remaining environments, Unknown
  // included, expect no URL at all.
  const std::pair<Environment, std::optional<std::string>> cases[] = {
      {Environment::Production, std::string(ComplianceServiceConsts::Api::UrlProduction)},
      {Environment::Staging, std::string(ComplianceServiceConsts::Api::UrlProduction)},
      {Environment::Development, std::nullopt},
      {Environment::Test, std::nullopt},
      {Environment::Unknown, std::nullopt},
  };
  for (const auto& [environment, expected] : cases) {
    // The application info is global, and DefaultBaseUrl takes no argument, so the environment has
    // to be replaced before each query.
    Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(
        std::make_unique<Core::Infra::Testing::EnvironmentApplicationInfo>(environment));
    EXPECT_EQ(ComplianceRestInternal::DefaultBaseUrl(), expected);
  }
  // Removes the replacement, or later tests in the same process would run in the last environment
  // of the table.
  Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(nullptr);

  auto adapter = std::make_shared<RecordingAdapter>();
  // Passing no base URL gives the client the same state as an environment without a back end. The
  // user id is set below so that the missing URL is the only reason left for a refusal.
  ComplianceRestInternal recorded(Secret, std::make_shared<Testing::FakePlatformLayer>(), std::nullopt, adapter);
  recorded.SetDefaultUserId("u1");
  std::optional<Outcome> outcome;
  // Both callbacks write to the same variable and no frame is stepped, so the outcome must have
  // been reported by the time the call returns.
  recorded.PostAcceptTOS(Succeeded<PostAcceptTOSResponse>([&](Outcome o) { outcome = o; }),
                         Failed([&](Outcome o) { outcome = o; }));
  ASSERT_TRUE(outcome && outcome->error);
  EXPECT_EQ(outcome->error->ErrorType, HttpError::InvalidRequest);
  // The refusal happens in the client itself: the adapter was never handed a request.
  EXPECT_TRUE(adapter->requests.empty());
}

TEST(ComplianceRestInternalConstructionTest, RefusesToBeMadeWithoutAPlatformLayer) {
  // The missing platform layer is reported when the client is constructed, not later by the first
  // call that needs the language. The other arguments are valid, so the exception can only be
  // about the null pointer.
  EXPECT_THROW(ComplianceRestInternal(Secret, nullptr, "https://host/v2", std::make_shared<RecordingAdapter>()),
               sys::ArgumentNullException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
