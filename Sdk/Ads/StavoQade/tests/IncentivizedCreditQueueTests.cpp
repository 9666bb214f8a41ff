/*
 * Follows earned credits from the queue through announcement, validation with a local server and
 * removal, including restarts of the engine in between. The queue announces a credit through the
 * static Credit::CreditAvailable and keeps it in PendingCreditStorage, which writes it to the
 * preferences. Passes announce a stored credit again until it is processed or reaches its limit.
 * The fixture resets the process-wide state at each boot, so the storage has to be read again from
 * the saved text, as in a new run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/IncentivizedCreditQueue.h"
#include "Sdk/Ads/StavoQade/PendingCreditStorage.h"
#include "Sdk/Ads/Testing/JournalReportService.h"

namespace Qalvi::QADE::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a complete credit whose claim signature is derived from the claim, such as claim-1-sig
// for claim-1. The claim is the key in the storage, so two credits with the same claim are one
// entry, and an empty claim makes the credit invalid.
std::shared_ptr<StavoQadeCredit> MakeCredit(const std::string& claim, const std::string& impressionId = "imp-1") {
  auto credit = std::make_shared<StavoQadeCredit>(std::string("rewarded_main"), claim, claim + "-sig",
                                                  std::string("payload"), std::string("payload-sig"));
  credit->SetImpressionId(impressionId);
  credit->SetSurfaceName(std::string("shop"));
  credit->LineItemId = 11;
  credit->CreativeId = 22;
  return credit;
}

// The JSON goes in as text, so tests can also pass settings of the wrong type or a root that is
// not an object.
std::shared_ptr<InitializationConfiguration> Configuration(std::string_view json) {
  return std::make_shared<InitializationConfiguration>("test", InitializationConfiguration::Implementation::StavoQade,
                                                       AdJson::ReadObject(json));
}

// What one validation answered.
struct Validation {
  // Counters in place of flags, so that a callback called twice or both callbacks together would
  // be noticed.
  int successes = 0;
  int failures = 0;
  std::optional<Reward> reward;
  Credit::Text code;
  Credit::Text message;
  bool Ended() const { return successes + failures > 0; }
};

// An engine that boots with the application's main-thread capture, a stand-in facade hosting the
// requests, the native platform helper and the local engine server; restarts quit the engine, which
// saves its preferences, and boot a new one in the same folders.
class IncentivizedCreditQueueTest : public stavo::testing::EngineTest {
 protected:
  // The subscription is made once, outside Boot, and outlives restarts. For that reason announced_
  // adds up over several runs of the engine.
  IncentivizedCreditQueueTest() {
    Boot();
    announcements_ = Credit::CreditAvailable.Subscribe(
        [this](const std::shared_ptr<Credit>& credit) { announced_.push_back(credit); });
  }
  // The announcement handler and the facade lookup both capture this fixture, so they are taken
  // out before its members go. The remaining static state is put back for the next test.
  ~IncentivizedCreditQueueTest() override {
    Credit::CreditAvailable.Unsubscribe(announcements_);
    if (queue_) queue_->Destroy();
    IAdEngineFacade::InstallLookup(nullptr);
    ClientParameters::Instance() = {};
    PendingCreditStorage::ResetForNewRun();
    StavoQadeNativeInterface::Reset();
  }

  // Starts an engine and puts the process-wide state in the condition of a fresh run. It is used
  // for the first start and again by Restart.
  void Boot() {
    stavo::EngineConfig config = Config();
    // Takes over one of the registered load hooks, by name, and leaves the others out.
    for (const stavo::LoadHook& hook : stavo::RegisteredLoadHooks()) {
      if (hook.name == "TaskContinuationUtil.Initialize") config.loadHooks.push_back(hook);
    }
    StartHost(std::move(config));
    StavoQadeNativeInterface::Reset();
    // Forgets the storage in memory. The next access builds it again from the preferences, which
    // is how credits come through a restart.
    PendingCreditStorage::ResetForNewRun();
    ClientParameters::Instance().ClientId = 3;
    facade_ = NewObject("QADEManager").AddComponent<StandInFacade>();
    // The lambda reads facade_ at each call, so after a restart it returns the facade of the new
    // engine.
    IAdEngineFacade::InstallLookup([this]() -> IAdEngineFacade* { return facade_.Get(); });
  }
  // The queue has to go before its engine quits. Boot must wait until the quit is complete,
  // because that is when the preferences are saved.
  void Restart() {
    if (queue_) queue_->Destroy();
    queue_.reset();
    Host().InjectQuit();
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return Host().HasQuit(); }));
    Boot();
  }
  // The returned reference is to the object held by queue_ and is good until StartQueue or Restart
  // replaces or releases it. Start makes a first pass over credits that are already stored.
  IncentivizedCreditQueue& StartQueue(std::string_view configuration = "{}") {
    queue_ = std::make_shared<IncentivizedCreditQueue>(Configuration(configuration), reports_);
    queue_->Start();
    return *queue_;
  }
  bool StepUntil(const std::function<bool()>& done) { return stavo::testing::StepUntil(Host(), done); }

  // Goes through the shared storage, so the first call after a reset also triggers the reading and
  // merging of saved credits.
  static const PendingCreditStorage::Credits& Stored() { return PendingCreditStorage::SharedStorage()->GetPendingCredits(); }
  // Reads the preference text past the storage object, to prove that a change has been written and
  // not just kept in memory.
  static std::string StoredText() { return stavo::Valstash::GetString(PendingCreditStorage::PLAYER_PREFS).value_or(""); }
  // Gives null when nothing has been announced yet or when the latest credit is of another type.
  std::shared_ptr<StavoQadeCredit> LastAnnounced() const {
    return announced_.empty() ? nullptr : std::dynamic_pointer_cast<StavoQadeCredit>(announced_.back());
  }
  // The callbacks write into the caller's Validation by reference, so it must stay alive until the
  // request has ended.
  void Validate(const std::shared_ptr<StavoQadeCredit>& credit, Validation& validation) {
    credit->Validate(
        [&validation](const std::optional<Reward>& reward) {
          ++validation.successes;
          validation.reward = reward;
        },
        [&validation](const Credit::Text& code, const Credit::Text& message) {
          ++validation.failures;
          validation.code = code;
          validation.message = message;
        });
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  FakeEngineServer server_;
  stavo::Ref<StandInFacade> facade_;
  JournalReportService::Journal journal_;
  // journal_ has to be declared before this member: members are initialized in the order of
  // declaration, and the service is built on the journal.
  std::shared_ptr<JournalReportService> reports_ = std::make_shared<JournalReportService>(journal_);
  std::shared_ptr<IncentivizedCreditQueue> queue_;
  std::vector<std::shared_ptr<Credit>> announced_;
  sys::SubscriptionId announcements_ = 0;
  stavo::ConsoleCapture console_;
};

// The complete path of a credit: announced on being added, validated by one request, then granted
// and removed from memory and from the preferences.
TEST_F(IncentivizedCreditQueueTest, AnAddedCreditIsValidatedWithTheServerAndRemovedOnceProcessed) {
  IncentivizedCreditQueue& queue = StartQueue();
  queue.AddCredit(MakeCredit("claim-1"));
  ASSERT_EQ(announced_.size(), 1U);
  const std::shared_ptr<StavoQadeCredit> credit = LastAnnounced();
  // The credit already counts as being validated when it is announced, before the game has called
  // Validate.
  EXPECT_TRUE(credit->ValidationInProgress);
  EXPECT_EQ(credit->NotificationCount, 1);
  EXPECT_EQ(Stored().Size(), 1U);
  // The raised count is written at once, so a run that ends here does not lose it.
  EXPECT_NE(StoredText().find(R"("notificationCount":1)"), std::string::npos);

  server_.Script(FakeEngineServer::CompleteActivity,
                 {FakeEngineServer::Json(R"({"errors":[],"reward":{"type":"coins","value":"50","validity":"v",)"
                                         R"("validitySignature":"vs"}})")});
  Validation validation;
  Validate(credit, validation);
  ASSERT_TRUE(StepUntil([&] { return validation.Ended(); }));
  EXPECT_EQ(validation.successes, 1);
  ASSERT_TRUE(validation.reward);
  EXPECT_EQ(validation.reward->type, std::optional<std::string>("coins"));
  EXPECT_EQ(validation.reward->validitySignature, std::optional<std::string>("vs"));
  EXPECT_EQ(server_.Requests(FakeEngineServer::CompleteActivity).size(), 1U);

  // The grant goes back to the queue, which removes the credit. A successful validation alone does
  // not do that.
  credit->NotifyGranted();
  EXPECT_EQ(Stored().Size(), 0U);
  EXPECT_EQ(StoredText(), R"({"pendingCredits":[]})");
  EXPECT_THAT(journal_, ElementsAre("ReportIncentivizedCreditNotify rewarded_main 1 false true",
                                    "ReportActivityRewardValidationStarted rewarded_main imp-1",
                                    "ReportActivityRewardValidationSuccess rewarded_main imp-1",
                                    "ReportIncentivizedCreditProcessed rewarded_main imp-1 shop"));
}

// An answer the request accepts is still a failure when no reward can be read from it. The message
// tells an object without a reward from a text that is not JSON.
TEST_F(IncentivizedCreditQueueTest, AnswersWithoutAUsableRewardFailTheValidation) {
  struct Case {
    const char* answer;
    std::string message;
  };
  IncentivizedCreditQueue& queue = StartQueue();
  for (const Case& test : {Case{"{}", "No reward available in reponse for imp-7"},
                           Case{R"({"errors":[]})", "No reward available in reponse for imp-7"},
                           Case{"not json", "Null reponse for complete activity"}}) {
    // Cleared for each case, since the failures of earlier answers would satisfy the checks below.
    journal_.clear();
    announced_.clear();
    // The claim contains the answer, so each case has its own entry in the storage, which is keyed
    // by claim.
    queue.AddCredit(MakeCredit(std::string("claim-") + test.answer, "imp-7"));
    server_.Script(FakeEngineServer::CompleteActivity, {FakeEngineServer::Json(test.answer)});
    Validation validation;
    Validate(LastAnnounced(), validation);
    ASSERT_TRUE(StepUntil([&] { return validation.Ended(); })) << test.answer;
    EXPECT_EQ(validation.failures, 1) << test.answer;
    EXPECT_EQ(validation.code, std::optional<std::string>("0")) << test.answer;
    EXPECT_EQ(validation.message, std::optional<std::string>(test.message)) << test.answer;
    EXPECT_THAT(journal_, Contains("ReportActivityRewardValidationFailed rewarded_main imp-7")) << test.answer;
  }
}

// An error outweighs a reward in the same answer. The request is repeated, and after five attempts
// the validation fails once.
TEST_F(IncentivizedCreditQueueTest, AnAnswerWithAnErrorAndARewardIsAFailure) {
  server_.Answer(FakeEngineServer::CompleteActivity,
                 FakeEngineServer::Json(R"({"errors":[{"code":40964,"description":"claimed"}],)"
                                        R"("reward":{"type":"coins","value":"50"}})"));
  StartQueue().AddCredit(MakeCredit("claim-1"));
  Validation validation;
  Validate(LastAnnounced(), validation);
  // The request asks again after each such answer; the last one ends without an error text.
  while (!validation.Ended()) {
    const std::size_t sent = server_.Requests().size();
    ASSERT_TRUE(StepUntil([&] { return validation.Ended() || server_.Requests().size() > sent; }));
    // Each round waits for one more request or for the end, then moves real time on by 5 s so that
    // the pause before the next attempt passes.
    Host().AdvanceRealTime(5);
  }
  EXPECT_EQ(server_.Requests(FakeEngineServer::CompleteActivity).size(), 5U);
  EXPECT_EQ(validation.failures, 1);
  EXPECT_EQ(validation.code, std::optional<std::string>("0"));
  EXPECT_EQ(validation.message, std::nullopt);
  EXPECT_THAT(journal_, Contains("ReportActivityRewardValidationFailed rewarded_main imp-1"));
}

// With the default limit of 10 the credit is announced ten times. The next pass finds the limit
// reached, reports it and removes the credit without another announcement.
TEST_F(IncentivizedCreditQueueTest, ACreditAnnouncedUpToTheLimitIsDroppedOnTheNextPass) {
  // No pause between passes: every pass runs in a later frame.
  StartQueue(R"({"incentivizedCreditRetryInterval":0})").AddCredit(MakeCredit("claim-1"));
  ASSERT_TRUE(StepUntil([&] { return Stored().Size() == 0; }));
  EXPECT_EQ(announced_.size(), 10U);
  EXPECT_EQ(journal_.back(), "ReportIncentivizedCreditNotify rewarded_main 10 true true");
  // Ten entries for the announcements and one for the drop. The last still shows the count 10,
  // with its first flag now true.
  EXPECT_EQ(journal_.size(), 11U);
  EXPECT_EQ(StoredText(), R"({"pendingCredits":[]})");
}

// The first queue brings the count to 1, restart 1 to 2 and restart 2 to 3. Restart 3 finds the
// limit of 3 reached and drops the credit, so there are three announcements for four starts.
TEST_F(IncentivizedCreditQueueTest, TheCountSurvivesRestartsSoTheLimitHoldsAcrossThem) {
  // The limit is given as text and must be converted to the number 3.
  const std::string configuration = R"({"incentivizedCreditRetryLimit":"3"})";
  StartQueue(configuration).AddCredit(MakeCredit("claim-1"));
  for (int restart = 1; restart <= 3; ++restart) {
    Restart();
    journal_.clear();
    // No frame has to run: the pass made by Start already reports the credit or drops it.
    StartQueue(configuration);
    if (restart < 3) {
      ASSERT_EQ(Stored().Size(), 1U) << restart;
      EXPECT_THAT(journal_, ElementsAre("ReportIncentivizedCreditNotify rewarded_main " + std::to_string(restart + 1) +
                                        " false true"));
    }
  }
  EXPECT_THAT(journal_, ElementsAre("ReportIncentivizedCreditNotify rewarded_main 3 true true"));
  EXPECT_EQ(Stored().Size(), 0U);
  EXPECT_EQ(announced_.size(), 3U);
}

// Credits come from the saved text and from the platform helper. For the same claim the saved one
// wins, with its surface, slot and count of 4.
TEST_F(IncentivizedCreditQueueTest, HandedOverAndStoredCreditsAreMergedUnderTheirClaims) {
  auto stored = MakeCredit("shared");
  stored->SetSurfaceName(std::string("stored-surface"));
  stored->NotificationCount = 4;
  PendingCreditStorage::SharedStorage()->SaveCredit(stored);
  // Drops the storage in memory, so that the next access has to merge the saved credit with the
  // scripted ones.
  PendingCreditStorage::ResetForNewRun();
  // Entry a shares its claim with the saved credit and b is new. Entry c has an empty claim and d
  // is not an object, so two credits remain out of five sources. In b the text 5 becomes a number,
  // while the unreadable count becomes 0.
  sdk_.Helper().ScriptPendingCredits(std::string(R"({
      "a":{"name":"native_slot","w2eRewardClaim":"shared","w2eRewardClaimSignature":"s","w2eProviderPayload":"p",
           "w2eProviderPayloadSignature":"ps","surfaceName":"native-surface","notificationCount":1},
      "b":{"name":"native_slot","w2eRewardClaim":"native-only","w2eRewardClaimSignature":"s",
           "w2eProviderPayload":"p","w2eProviderPayloadSignature":"ps","impressionId":"imp-n","lineItemId":"5",
           "creativeId":6,"notificationCount":"x"},
      "c":{"w2eRewardClaim":""},"d":7})"));

  const PendingCreditStorage::Credits& credits = Stored();
  ASSERT_EQ(credits.Size(), 2U);
  const StavoQadeCredit& shared = **credits.Find("shared");
  EXPECT_EQ(shared.SurfaceName(), std::optional<std::string>("stored-surface"));
  EXPECT_EQ(shared.SlotName(), std::optional<std::string>("rewarded_main"));
  EXPECT_EQ(shared.NotificationCount, 4);
  const StavoQadeCredit& native = **credits.Find("native-only");
  EXPECT_EQ(native.ImpressionId(), std::optional<std::string>("imp-n"));
  EXPECT_EQ(native.LineItemId, 5);
  EXPECT_EQ(native.CreativeId, 6);
  EXPECT_EQ(native.NotificationCount, 0);
  // The merged credits are stored at once.
  PendingCreditStorage::ResetForNewRun();
  // The helper now hands over nothing, so both credits can come from the saved text alone.
  sdk_.Helper().ScriptPendingCredits({});
  EXPECT_EQ(Stored().Size(), 2U);
}

// Unreadable text must give an empty storage and no error, at whichever level it breaks: the JSON,
// the root, the list or a single entry.
TEST_F(IncentivizedCreditQueueTest, StoredTextThatCannotBeReadHoldsNoCredits) {
  // The last text is a well-formed list whose entries are null and a credit with nothing but its
  // claim. Both are dropped.
  for (const char* text : {"not json", "[1]", R"({"pendingCredits":5})", R"({"pendingCredits":[null,{"rewardClaim":"x"}]})"}) {
    stavo::Valstash::SetString(PendingCreditStorage::PLAYER_PREFS, std::string(text));
    PendingCreditStorage::ResetForNewRun();
    EXPECT_EQ(Stored().Size(), 0U) << text;
  }
}

// A missing setting, a null, a root that is not an object and no configuration at all lead to the
// same defaults of 300 s and 10 announcements.
TEST_F(IncentivizedCreditQueueTest, WithoutItsSettingsTheQueueUsesTheDefaults) {
  for (const char* configuration : {"{}", R"({"incentivizedCreditRetryInterval":null})", "[]"}) {
    const IncentivizedCreditQueue queue(Configuration(configuration), nullptr);
    EXPECT_EQ(queue.RetryIntervalSeconds(), 300) << configuration;
    EXPECT_EQ(queue.RetryLimit(), 10) << configuration;
  }
  const IncentivizedCreditQueue withoutConfiguration(nullptr, nullptr);
  EXPECT_EQ(withoutConfiguration.RetryIntervalSeconds(), 300);
  // A number and a numeric text are both accepted as settings.
  const IncentivizedCreditQueue converted(Configuration(R"({"incentivizedCreditRetryInterval":60,
      "incentivizedCreditRetryLimit":"4"})"), nullptr);
  EXPECT_EQ(converted.RetryIntervalSeconds(), 60);
  EXPECT_EQ(converted.RetryLimit(), 4);
}

TEST_F(IncentivizedCreditQueueTest, AfterDestroyNoPassRuns) {
  IncentivizedCreditQueue& queue = StartQueue(R"({"incentivizedCreditRetryInterval":0})");
  queue.AddCredit(MakeCredit("claim-1"));
  // Three announcements prove that the passes are running, and stay below the limit of 10, so the
  // credit is still stored when the queue is destroyed.
  ASSERT_TRUE(StepUntil([&] { return announced_.size() >= 3; }));
  queue.Destroy();
  const std::size_t announcements = announced_.size();
  Host().RunFrames(10);
  EXPECT_EQ(announced_.size(), announcements);
  // Destroy stops the passes but leaves the credit stored, so a later queue can take it up.
  EXPECT_EQ(Stored().Size(), 1U);
}

// The queue holds its own reference to the storage. A reset lets go of the shared one, but the
// queue goes on working and saving until it is released itself.
TEST_F(IncentivizedCreditQueueTest, AResetLeavesALivingQueueItsStorageUntilTheQueueGoes) {
  IncentivizedCreditQueue& queue = StartQueue();
  // A weak pointer, so that the test does not keep the storage alive and the check at the end
  // means something.
  const std::weak_ptr<PendingCreditStorage> queuesStorage = PendingCreditStorage::SharedStorage();
  PendingCreditStorage::ResetForNewRun();
  ASSERT_FALSE(queuesStorage.expired());

  // The credit goes into the storage from before the reset, which still writes to the same
  // preference text.
  queue.AddCredit(MakeCredit("claim-1"));
  EXPECT_EQ(queuesStorage.lock()->GetPendingCredits().Size(), 1U);
  EXPECT_NE(StoredText().find("claim-1"), std::string::npos);
  queue.ProcessedCredit(LastAnnounced());
  EXPECT_EQ(StoredText(), R"({"pendingCredits":[]})");

  queue_->Destroy();
  // Drops the last reference to the queue, and with it the storage.
  queue_.reset();
  EXPECT_TRUE(queuesStorage.expired());
}

// The queue and the storage each check a credit for themselves. The queue ignores null and a
// credit without a claim signature, so nothing is announced or stored.
TEST_F(IncentivizedCreditQueueTest, InvalidCreditsAreNeitherQueuedNorStored) {
  IncentivizedCreditQueue& queue = StartQueue();
  queue.AddCredit(nullptr);
  queue.AddCredit(std::make_shared<StavoQadeCredit>(std::string("slot"), std::string("claim"), std::nullopt,
                                                    std::string("p"), std::string("ps")));
  EXPECT_THAT(announced_, IsEmpty());
  EXPECT_EQ(Stored().Size(), 0U);
  // Calls the storage directly, past the queue's check. It turns down the empty claim and the null
  // credit with a logged line each.
  PendingCreditStorage::SharedStorage()->SaveCredit(MakeCredit(""));
  PendingCreditStorage::SharedStorage()->RemoveCredit(nullptr);
  EXPECT_THAT(console_.Texts(), Contains(::testing::HasSubstr(
                                    "PendingCreditStorage SaveCredit: trying to add invalid credit to storage")));
  EXPECT_THAT(console_.Texts(), Contains(::testing::HasSubstr(
                                    "PendingCreditStorage RemoveCredit: trying to remove invalid credit from storage")));
}

}  // namespace
}  // namespace Qalvi::QADE::testing
