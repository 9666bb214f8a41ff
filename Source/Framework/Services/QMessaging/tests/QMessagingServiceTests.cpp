/*
 * Drives the messaging service against a fake gateway and checks the request bodies, the results
 * handed back, the log lines and the failure paths. The main fixture registers a fresh service for
 * each test, and Await steps the host until a task completes. Tests set the gateway's answer, make
 * their calls, then read the recorded requests in order. The last fixture uses a service that was
 * not started to check the link error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Format.h"
#include "Source/Framework/Core/Logging/IAppender.h"
#include "Source/Framework/Core/Logging/Logger.h"

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Services/QApi/Testing/GatewayClientTest.h"
#include "Source/Framework/Services/QMessaging/QMessagingService.h"

namespace TovelGames::Framework::Services::QMessaging {
namespace {

using nlohmann::json;
using Objects::QMessagingChannelEmail;
using stavo::testing::HttpAnswer;

// Counts what one call reports. The callbacks capture this, so the Outcome must stay in scope
// until the call has finished.
struct Outcome {
  int successes = 0;
  int failures = 0;
  IQMessagingService::Callback OnSuccess() {
    return [this] { ++successes; };
  }
  IQMessagingService::Callback OnFail() {
    return [this] { ++failures; };
  }
  int Count() const { return successes + failures; }
};

// Keeps each record's formatted text.
class JournalAppender : public Core::Logging::IAppender {
 public:
  explicit JournalAppender(std::vector<std::string>& journal) : journal_(journal) {}
  std::shared_ptr<Core::Logging::IFormatter> Formatter() const override { return nullptr; }
  void Write(const Core::Logging::LogData& data) override {
    const std::string message = data.message.ToString();
    // Text logged without arguments is kept as it is: JSON from a response contains braces that
    // Format could take for placeholders.
    journal_.push_back(data.args.empty() ? message : sys::Format(message, std::span<const sys::Object>(data.args)));
  }

 private:
  // Held by reference, so the appender must be taken off the logger before the vector goes.
  std::vector<std::string>& journal_;
};

// HTTP status 200 with a refusal in the body, so the failure comes from reading the answer and not
// from the transport.
const HttpAnswer kRejected{200, {}, R"({"status_code":1,"error_data":{"code":7,"category":"c","msg":"m"}})", {}};

class QMessagingServiceTest : public QApi::Testing::GatewayClientTest {
 protected:
  void AddServicesUnderTest(Core::ServiceBatch& batch) override { batch.Add<IQMessagingService>(messaging); }

  // The task's result, or T's default (a failure recorded) when it does not complete.
  template <class T>
  T Await(sys::Task<T> task) {
    // Result is read only once the task has completed; otherwise the test is marked failed and
    // goes on with false or an empty optional.
    if (!stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); })) {
      ADD_FAILURE() << "the call never completed";
      return T{};
    }
    return task.Result();
  }

  std::shared_ptr<QMessagingService> messaging = std::make_shared<QMessagingService>();
};

TEST_F(QMessagingServiceTest, EmailBodyCarriesLocaleAndOptOutAsGiven) {
  struct Case {
    QMessagingChannelEmail data;
    json body;
  };
  const std::string device = Core::Infra::ApplicationInfo::CurrentLocale();
  // None takes the device's locale and an empty string is sent as given. Comparing whole objects
  // also shows that opt_out is absent when not set and that player_ip is not sent.
  const Case cases[] = {
      {QMessagingChannelEmail("a@x"), {{"email", "a@x"}, {"locale", device}}},
      {QMessagingChannelEmail("a@x", ""), {{"email", "a@x"}, {"locale", ""}}},
      {QMessagingChannelEmail("a@x", "fr_FR", true), {{"email", "a@x"}, {"locale", "fr_FR"}, {"opt_out", 1}}},
      {QMessagingChannelEmail("a@x", std::nullopt, false), {{"email", "a@x"}, {"locale", device}, {"opt_out", 0}}},
  };
  // Awaiting each call before the next keeps the requests in the order of the cases, so index i
  // matches below.
  for (const Case& c : cases) EXPECT_TRUE(Await(messaging->SendEmailAsync(c.data))) << c.body;
  EXPECT_TRUE(Await(messaging->SendEmailAsync("b@x")));
  EXPECT_TRUE(Await(messaging->SendEmailAsync("c@x", std::nullopt)));

  const auto requests = gateway.RequestsTo(gateway.EmailPath());
  ASSERT_EQ(requests.size(), std::size(cases) + 2);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(requests[i].method, "PUT");
    EXPECT_EQ(json::parse(requests[i].body), cases[i].body);
  }
  EXPECT_EQ(json::parse(requests[4].body), json({{"email", "b@x"}, {"locale", device}}));
  EXPECT_EQ(json::parse(requests[5].body), json({{"email", "c@x"}, {"locale", device}}));
  ASSERT_NE(requests[0].Header("Authorization"), nullptr);
  EXPECT_EQ(*requests[0].Header("Authorization"), "JWT.q-secret");
}

TEST_F(QMessagingServiceTest, OptOutNamesThisAppOnly) {
  gateway.AnswerOptOuts(QApi::Testing::GatewayFake::Success({{"apps", json::array()}, {"global", {{"opt_out", 0}}},
                                                              {"qid", 12}}));
  const auto data = Await(messaging->SendOptOutsAsync(false));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Qid, 12);
  EXPECT_TRUE(Await(messaging->SendOptOutsAsync(true)));

  const auto requests = gateway.RequestsTo(gateway.OptOutsPath());
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].method, "POST");
  // The raw text is compared, which pins one app entry and the numbers 0 and 1 in place of false
  // and true.
  EXPECT_EQ(requests[0].body, R"({"apps":[{"app_id":"qapp","opt_out":0}]})");
  EXPECT_EQ(requests[1].body, R"({"apps":[{"app_id":"qapp","opt_out":1}]})");
}

TEST_F(QMessagingServiceTest, ConsentAnswerReachesTheCallerUnchanged) {
  struct Case {
    HttpAnswer answer;
    std::optional<bool> askConsent;
  };
  const Case cases[] = {
      {QApi::Testing::GatewayFake::Success(
           {{"ask_consent", true}, {"ask_double_consent", false}, {"reason_code", 4}, {"reason", "r"}}),
       true},
      {QApi::Testing::GatewayFake::Success(nullptr), std::nullopt},
      {kRejected, std::nullopt},
  };
  for (const Case& c : cases) {
    gateway.AnswerConsent(c.answer);
    const auto data = Await(messaging->GetConsentV2Async("a@x"));
    ASSERT_EQ(data.has_value(), c.askConsent.has_value()) << c.answer.body;
    if (!data) continue;
    EXPECT_EQ(data->AskConsent, *c.askConsent);
    EXPECT_FALSE(data->AskDoubleConsent);
    EXPECT_EQ(data->ReasonCode, 4);
    EXPECT_EQ(data->Reason, "r");
  }
  const auto requests = gateway.RequestsTo(gateway.ConsentPath());
  // One request per case: a consent answer is not reused for the next call, even for the same
  // address.
  ASSERT_EQ(requests.size(), std::size(cases));
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, R"({"email":"a@x"})");
}

TEST_F(QMessagingServiceTest, LogsTellOutcomesAndNeverTheToken) {
  std::vector<std::string> journal;
  // The logger of the internal class, which writes the lines; Debug is needed because the success
  // texts are logged at that level.
  Core::Logging::Logger& log = Core::Logging::Logger::Factory::Create<QMessagingServiceInternal>();
  log.SetLevel(Core::Logging::LogLevel::Debug);
  log.SetAppender(std::make_shared<JournalAppender>(journal));
  gateway.AnswerEmail(QApi::Testing::GatewayFake::Success({{"created_at", "t1"}, {"updated_at", "t2"}}));
  gateway.AnswerConsent(QApi::Testing::GatewayFake::Success({{"ask_consent", true}, {"ask_double_consent", false}}));
  EXPECT_TRUE(Await(messaging->SendEmailAsync("a@x")));
  EXPECT_TRUE(Await(messaging->GetConsentV2Async("a@x")));
  gateway.AnswerEmail(kRejected);
  EXPECT_FALSE(Await(messaging->SendEmailAsync("a@x")));
  // Takes off the appender before journal goes out of scope. The checks above are EXPECT, which do
  // not leave the test early, so this line is reached.
  log.SetAppender(nullptr);
  log.SetLevel(std::nullopt);

  const auto has = [&](const std::string& prefix) {
    for (const auto& line : journal) {
      if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("Requirements: "));
  EXPECT_TRUE(has("Email sending succeed. CreatedAt: t1 UpdatedAt: t2"));
  EXPECT_TRUE(has("Consent getting succeed. AskConsent: True AskDoubleConsent: False"));
  EXPECT_TRUE(has("Email sending failed: Response could not be validated."));
  // q-secret is part of the token the gateway receives in the Authorization header, so it serves
  // as the marker to look for.
  for (const auto& line : journal) EXPECT_EQ(line.find("q-secret"), std::string::npos) << line;
}

TEST_F(QMessagingServiceTest, EachFailureReachesOnFailOnce) {
  struct Case {
    const char* name;
    bool qidMissing;
    bool appIdMissing;
    // Each of the two calls below sends a request: only a call the gateway rejects gets that far.
    bool sent;
  };
  // The first two cases stop at the requirements, before the gateway; the last gets an answer that
  // refuses.
  for (const Case c : {Case{"Qid unavailable", true, false, false}, Case{"no app id", false, true, false},
                       Case{"gateway rejection", false, false, true}}) {
    qid->qid = c.qidMissing ? std::nullopt : std::optional<std::string>("Q");
    const std::string appId = c.appIdMissing ? "" : "qapp";
    Core::Context::GetInstance().PutData("ctx/pavix", "QalviAppId", sys::Object(appId), true);
    gateway.AnswerEmail(kRejected);
    gateway.AnswerOptOuts(kRejected);
    // The fake keeps requests from earlier passes, so the check below uses the difference.
    const std::size_t before = gateway.Server().Requests().size();
    Outcome email;
    Outcome optOut;
    int optOutData = 0;
    messaging->SendEmail("a@x", email.OnSuccess(), email.OnFail());
    messaging->SendOptOuts(
        true, [&](const auto&) { ++optOutData; }, optOut.OnFail());
    // Opt-out data is not part of Count, so an unexpected success would leave the sum short of two
    // and show up in the checks below.
    StepUntilThenSettle([&] { return email.Count() + optOut.Count() >= 2; });
    EXPECT_EQ(email.failures, 1) << c.name;
    EXPECT_EQ(email.successes, 0) << c.name;
    EXPECT_EQ(optOut.failures, 1) << c.name;
    EXPECT_EQ(optOutData, 0) << c.name;
    EXPECT_FALSE(Await(messaging->SendEmailAsync("a@x"))) << c.name;
    EXPECT_FALSE(Await(messaging->SendOptOutsAsync(false))) << c.name;
    // Two callback calls and two async calls make four requests when the gateway is reached.
    EXPECT_EQ(gateway.Server().Requests().size() - before, c.sent ? 4U : 0U) << c.name;
  }
}

TEST_F(QMessagingServiceTest, AbsentCallbacksAreSkipped) {
  // Null callbacks must be tested before use on both outcomes: invoking an empty std::function
  // throws std::bad_function_call.
  for (const HttpAnswer& answer : {QApi::Testing::GatewayFake::Success(json::object()), kRejected}) {
    gateway.AnswerEmail(answer);
    gateway.AnswerConsent(answer);
    gateway.AnswerOptOuts(answer);
    const std::size_t before = gateway.Server().Requests().size();
    messaging->SendEmail("a@x", nullptr, nullptr);
    messaging->GetConsentV2("a@x", nullptr, nullptr);
    messaging->SendOptOuts(false, nullptr, nullptr);
    StepUntilThenSettle([&] { return gateway.Server().Requests().size() == before + 3; });
  }
}

// The device locale of the e-mail-only forms needs an engine.
class QMessagingServiceUnstartedTest : public stavo::testing::EngineTest {};

TEST_F(QMessagingServiceUnstartedTest, CallsThrowTheMissingAnalyticsLink) {
  QMessagingService messaging;
  // Without Start there is no link, so the callback form throws at once to its caller; the async
  // forms further down catch the same error and return faulted tasks.
  try {
    messaging.SendEmail("a@x", nullptr, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400004);
  }
  auto consent = messaging.GetConsentV2Async("a@x");
  auto optOuts = messaging.SendOptOutsAsync(true);
  auto email = messaging.SendEmailAsync("a@x");
  EXPECT_TRUE(consent.IsFaulted());
  EXPECT_TRUE(optOuts.IsFaulted());
  EXPECT_TRUE(email.IsFaulted());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QMessaging
