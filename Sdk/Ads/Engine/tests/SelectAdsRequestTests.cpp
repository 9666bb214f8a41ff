/*
 * Runs SelectAdsRequest against a scripted local server and checks three sides of it: the body
 * that was sent, the callback that ended it, and the line the report service wrote to the journal.
 * Each test scripts an answer where it needs one, starts the request with Send and waits for
 * StepUntilEnded before it reads the outcome. Client storage and the consent manager are shared by
 * the process, so they are reset around the tests that change them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Sdk/Ads/Engine/ClientStorage.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/SelectAdsRequest.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/Testing/JournalReportService.h"

namespace Qalvi::QADE::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

// Client storage is static, so it is reset on both sides: what an earlier test stored can't be
// read here, and what is stored here doesn't reach the next test.
class SelectAdsRequestTest : public EngineRequestTest {
 protected:
  SelectAdsRequestTest() { ClientStorage::ResetForNewRun(); }
  ~SelectAdsRequestTest() override { ClientStorage::ResetForNewRun(); }

  // The callbacks hold the outcome by reference and run only while the engine is stepped, after
  // Send has returned. The caller therefore has to keep the outcome alive until the request has
  // ended.
  void Send(Outcome& outcome, int limit) {
    const auto request = std::make_shared<SelectAdsRequest>();
    // The 3 comes back in the request context as client.maxWaterfallLineItems, and "req-1" as
    // requestId.
    request->Execute(
        {"banner_main", "inter_level"}, 3, std::string("req-1"), reports_,
        [&outcome](const SelectAdsResponse& response) {
          ++outcome.successes;
          outcome.config = response.ResponseDictionary;
          outcome.response = response.RequestId;
        },
        [&outcome](const std::optional<std::string>& error) {
          ++outcome.failures;
          outcome.error = error;
        },
        limit);
  }

  // Has to stay above reports_, whose initialiser uses it; members are built in the order of their
  // declaration.
  JournalReportService::Journal journal_;
  std::shared_ptr<JournalReportService> reports_ = std::make_shared<JournalReportService>(journal_);
};

TEST_F(SelectAdsRequestTest, AsksForTheSlotsAndAppliesTheClientStorageBeforeReporting) {
  // The answer sets "level" in the client storage, which is looked up again after the request has
  // ended.
  server_.Script(FakeEngineServer::SelectAds,
                 {FakeEngineServer::Json(R"({"adSlots":[],"clientStorage":{"set":{"level":{"value":"7"}}}})")});
  Outcome outcome;
  Send(outcome, 5);
  ASSERT_TRUE(StepUntilEnded(outcome));

  // A limit of 5 was passed, yet an answer that succeeds leads to one request only.
  ASSERT_EQ(server_.Requests(FakeEngineServer::SelectAds).size(), 1U);
  const EngineServerRequest sent = server_.Requests(FakeEngineServer::SelectAds).front();
  EXPECT_EQ(sent.method, "POST");
  const Core::Util::LooseMapPtr body = sent.Json();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(Core::JsonUtil::PlainJson::Serialize(*body->Find("adSlotNames"), false), R"(["banner_main","inter_level"])");
  const Core::Util::LooseMapPtr context = sent.Context();
  ASSERT_NE(context, nullptr);
  // The values are compared in their text form, so the number 3 is expected as "3".
  EXPECT_EQ(context->Find("client.maxWaterfallLineItems")->ToString(), "3");
  EXPECT_EQ(context->Find("requestId")->ToString(), "req-1");

  EXPECT_EQ(outcome.successes, 1);
  ASSERT_NE(outcome.config, nullptr);
  EXPECT_NE(outcome.config->Find("adSlots"), nullptr);
  // The scripted answer holds no request id, so the id in the response is the one the caller
  // passed in.
  EXPECT_EQ(outcome.response, std::optional<std::string>("req-1"));
  EXPECT_NE(ClientStorage::SharedStorage().GetItems(false)->Find("level"), nullptr);
  // Times in whole milliseconds; authentication and cached results take none.
  EXPECT_THAT(journal_, ElementsAre(MatchesRegex("ReportSelectAdsCompleted banner_main,inter_level req-1 "
                                                 "[0-9]+ [0-9]+ 0 [0-9]+ 0")));
  EXPECT_THAT(console_.Texts(), Not(Contains(HasSubstr("ad engine response is null"))));
}

TEST_F(SelectAdsRequestTest, AnAnswerWithoutClientStorageStillSucceeds) {
  struct Case {
    const char* body;
    bool hasDictionary;
  };
  // The first two bodies yield no dictionary, the last two yield one without a usable
  // clientStorage. All four count as successes, write the same console line and are reported as
  // completed.
  for (const Case& test : {Case{"[1,2]", false}, Case{"not json", false}, Case{R"({"adSlots":[]})", true},
                           Case{R"({"clientStorage":"text"})", true}}) {
    // Console and journal are shared by the rounds. ElementsAre with one matcher demands exactly
    // one journal entry, so a leftover from the round before would fail it.
    console_.Clear();
    journal_.clear();
    server_.Script(FakeEngineServer::SelectAds, {FakeEngineServer::Json(test.body)});
    Outcome outcome;
    Send(outcome, 1);
    ASSERT_TRUE(StepUntilEnded(outcome)) << test.body;
    EXPECT_EQ(outcome.successes, 1) << test.body;
    EXPECT_EQ(outcome.config != nullptr, test.hasDictionary) << test.body;
    EXPECT_THAT(console_.Texts(), Contains(HasSubstr("ClientStorage Update: ad engine response is null"))) << test.body;
    EXPECT_THAT(journal_, ElementsAre(HasSubstr("ReportSelectAdsCompleted"))) << test.body;
  }
}

TEST_F(SelectAdsRequestTest, AFailureIsReportedWithItsErrorAsCauseAndMessage) {
  server_.Answer(FakeEngineServer::SelectAds, FakeEngineServer::Status(500));
  Outcome outcome;
  Send(outcome, 1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.error, std::optional<std::string>("HTTP/1.1 500 Internal Server Error"));
  // The status line is expected twice, once as the cause and once as the message.
  EXPECT_THAT(journal_, ElementsAre(MatchesRegex("ReportSelectAdsFailed banner_main,inter_level req-1 [0-9]+ [0-9]+ 0 "
                                                 "[0-9]+ HTTP/1.1 500 Internal Server Error HTTP/1.1 500 Internal "
                                                 "Server Error")));
}

TEST_F(SelectAdsRequestTest, TheEngineSideConsentParametersFollowInTheContext) {
  ConsentManager::ResetForNewRun();
  // The implementation is chosen before the applier is fetched, and the attributes are set before
  // Send, since the request is to carry them.
  ConsentManager::Instance()->SetImplementation(InitializationConfiguration::Implementation::StavoQade);
  ConsentManager::Instance()->Applier()->SetConsentManagementConfigAttributes("usercentrics", true, false);
  Outcome outcome;
  Send(outcome, 1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  ConsentManager::ResetForNewRun();

  const Core::Util::LooseMapPtr context = server_.Requests(FakeEngineServer::SelectAds).front().Context();
  ASSERT_NE(context, nullptr);
  std::vector<std::string> keys;
  for (const auto& [key, value] : *context) keys.push_back(key);
  // Takes the last six keys in the map's own order. This pins down that the consent parameters
  // follow the request id, and leaves open which keys come earlier.
  const std::vector<std::string> tail(keys.end() - 6, keys.end());
  EXPECT_THAT(tail, ElementsAre("client.maxWaterfallLineItems", "requestId", "custom.cmpVendor", "custom.cmpEnable",
                                "custom.cmpShouldReprompt", "custom.shouldCollectConsent"));
  EXPECT_EQ(context->Find("custom.cmpVendor")->ToString(), "usercentrics");
}

TEST_F(SelectAdsRequestTest, WorksWithoutAReportService) {
  // Send passes reports_ on as it is, so from here the request gets a null service.
  reports_.reset();
  Outcome outcome;
  Send(outcome, 1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(outcome.successes, 1);
}

}  // namespace
}  // namespace Qalvi::QADE::testing
