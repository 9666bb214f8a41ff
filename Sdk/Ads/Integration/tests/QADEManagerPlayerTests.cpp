// The facade's player duties: a credit's validation, grant and report to the game, the player's
// information written into the current context, and what a new context takes from the previous one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/StepUntil.h"
#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/Credit.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;
using Text = std::optional<std::string>;

// A credit whose validation answers when the test says so; it notes its grants in the journal.
class TestCredit final : public Credit {
 public:
  // The slot, surface and impression go into fields inherited from Credit, the ones the facade
  // reads for its log lines and its events to the game. The journal is held by reference and
  // shared with the test's listeners, so one list shows the order of validation, grant and report.
  TestCredit(Texts& journal, std::string slot, std::string surface, std::string impression) : journal_(journal) {
    slotName = std::move(slot);
    surfaceName = std::move(surface);
    impressionId = std::move(impression);
  }

  // Stores both handlers and calls neither, which leaves the moment and the kind of answer to the
  // test. Succeed and Fail call the stored handlers directly, so they may be used only once the
  // facade has started the validation.
  void Validate(ValidationSuccessHandler success, ValidationFailureHandler failure) override {
    journal_.push_back("validating " + impressionId.value_or(""));
    success_ = std::move(success);
    failure_ = std::move(failure);
  }
  // The place of this entry before or after the report's entry is what shows that the grant is
  // confirmed before the game hears of the credit.
  void NotifyGranted() override { journal_.push_back("granted"); }

  // An empty optional is an answer without a reward, which the facade reports as a failure and
  // does not grant.
  void Succeed(const std::optional<Reward>& reward) { success_(reward); }
  // The message is fixed on purpose for the comparison: the expected journals hold "Validation
  // Error" instead, so a server text passed on to the game would fail the test.
  void Fail(const Text& code) { failure_(code, "server message"); }
  // The facade reads the fields when validation starts, not when it answers.
  void Rename(std::string slot) { slotName = std::move(slot); }

 private:
  Texts& journal_;
  ValidationSuccessHandler success_;
  ValidationFailureHandler failure_;
};

// Each test creates its own facade, while the native interface, the credit event and the ad
// engine's run are shared by the process, so they are reset around each test.
class QADEManagerPlayerTests : public stavo::testing::EngineTest {
 protected:
  QADEManagerPlayerTests() { NativeInterface::Reset(); }
  ~QADEManagerPlayerTests() override { testing::ForgetAdEngineRun(); }

  // The consent pass's requests stay on this machine.
  testing::FakeEngineServer server_;
  stavo::testing::InstalledNativeAdSdk sdk_;
};

// Grant and report are separate decisions. A reward gives a grant and a success; the codes 40964
// and 40962 give a grant and a failure, since asking again would not change the answer; everything
// else gives a failure without a grant.
TEST_F(QADEManagerPlayerTests, ACreditIsGrantedOnlyForARewardOrAFinalRefusalAndTheGameHearsEveryOutcome) {
  struct Case {
    const char* name;
    std::function<void(TestCredit&)> answer;
    // The complete expected journal in order, so an entry too many fails as surely as a missing
    // one.
    Texts journal;
  };
  const Case cases[] = {
      {"a reward",
       [](TestCredit& credit) { credit.Succeed(Reward("coins", "10", "v", "sig")); },
       {"validating imp-1", "granted", "success rv home coins 10 v sig"}},
      {"no reward",
       [](TestCredit& credit) { credit.Succeed(std::nullopt); },
       {"validating imp-1", "failure rv home [] Validation Error"}},
      {"already claimed",
       [](TestCredit& credit) { credit.Fail("40964"); },
       {"validating imp-1", "granted", "failure rv home [] Validation Error"}},
      {"invalid signature",
       [](TestCredit& credit) { credit.Fail("40962"); },
       {"validating imp-1", "granted", "failure rv home [] Validation Error"}},
      {"another code",
       [](TestCredit& credit) { credit.Fail("500"); },
       {"validating imp-1", "failure rv home [] Validation Error"}},
      {"no code",
       [](TestCredit& credit) { credit.Fail(std::nullopt); },
       {"validating imp-1", "failure rv home [] Validation Error"}},
  };
  const auto facade = QADEManager::Create();
  // The start is what hooks the facade to available credits. It takes a null context here, because
  // the credits under test carry all the data they need.
  facade->InitializeSDKWithQadeContext(3, "app-1", nullptr, "1.0");
  Texts journal;
  // Absent values are written as empty text. The reward case therefore reads "success rv home
  // coins 10 v sig": slot, surface, type, value, validity, signature.
  facade->OnCreditValidationSuccess.Subscribe([&](const CreditSuccessEventArgs& args) {
    journal.push_back("success " + args.SlotName.value_or("") + " " + args.SurfaceName.value_or("") + " " +
                      args.RewardType.value_or("") + " " + args.RewardValue.value_or("") + " " +
                      args.RewardValidity.value_or("") + " " + args.RewardValiditySignature.value_or(""));
  });
  // An absent code would be written as "[null]", so the expected "[]" shows that the game receives
  // a code that is present but empty, even where the server sent 40962.
  facade->OnCreditValidationFailure.Subscribe([&](const CreditFailureEventArgs& args) {
    journal.push_back("failure " + args.SlotName.value_or("") + " " + args.SurfaceName.value_or("") + " [" +
                      args.ErrorCode.value_or("null") + "] " + args.ErrorMessage.value_or(""));
  });
  // A second start subscribes the facade to credits no second time.
  facade->InitializeSDKWithQadeContext(3, "app-1", nullptr, "1.0");

  // One facade serves all cases, so the journal is emptied for each. Were the facade subscribed
  // twice after its second start, every case would show "validating imp-1" twice.
  for (const auto& [name, answer, expected] : cases) {
    SCOPED_TRACE(name);
    journal.clear();
    const auto credit = std::make_shared<TestCredit>(journal, "rv", "home", "imp-1");

    // The facade calls Validate within this call, with no frame in between; the handlers used by
    // the answer below are stored here.
    Credit::InvokeCreditAvailable(credit);
    // Changes the slot between the request and the answer. The report must still say "rv", the
    // value read when validation started.
    credit->Rename("renamed");
    answer(*credit);

    EXPECT_EQ(journal, expected);
  }

  facade->Dispose();
  journal.clear();
  // A facade still subscribed would write "validating imp-2" here, so an empty journal proves that
  // disposal removed the subscription.
  const auto late = std::make_shared<TestCredit>(journal, "rv", "home", "imp-2");
  Credit::InvokeCreditAvailable(late);
  EXPECT_TRUE(journal.empty()) << "disposal unhooks the facade";
}

TEST_F(QADEManagerPlayerTests, TheCreditValidationLinesAtTraceShowTheRewardButNotItsSignature) {
  // Searched for in each validation line below, so it has to be a text that no other logged value
  // contains.
  constexpr std::string_view kSignature = "9c1e3f5b7d9a1c3e5f7e4f1b7d0a2c6e";
  const auto facade = QADEManager::Create();
  facade->InitializeSDKWithQadeContext(3, "app-1", nullptr, "1.0");
  // The log level is static and outlives this test, so the earlier level is kept for restoring.
  const AdLogger::LogLevel savedLevel = AdLogger::AdLogLevel();
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Trace);
  facade->OnCreditValidationSuccess.Subscribe([](const CreditSuccessEventArgs&) {});
  Texts journal;
  const auto credit = std::make_shared<TestCredit>(journal, "rv", "home", "imp-1");
  const stavo::ConsoleCapture console;

  Credit::InvokeCreditAvailable(credit);
  credit->Succeed(Reward("coins", "10", "v", std::string(kSignature)));

  // Only the lines of the credit handler count; other trace output of the same calls is left out.
  Texts validationLines;
  for (const std::string& line : console.Texts()) {
    if (line.find("method=CreditAvailable") != std::string::npos) validationLines.push_back(line);
  }
  // Restored before the assertions, because a failing ASSERT leaves the function at once and would
  // pass the trace level on to later tests.
  AdLogger::SetAdLogLevel(savedLevel);
  // Also guards the index below, which needs at least one line.
  ASSERT_EQ(validationLines.size(), 2U);
  // The parameters are the impression, the reward's type, value and validity, the replaced
  // signature and the surface, in that order. The replacement text keeps the signature's place
  // visible without its value.
  EXPECT_NE(validationLines[0].find(R"(params=["imp-1","coins","10","v","[Redacted]","home"])"), std::string::npos)
      << validationLines[0];
  for (const std::string& line : validationLines) EXPECT_EQ(line.find(kSignature), std::string::npos) << line;
  facade->Dispose();
}

// CascadeProperties copies from its first argument to its second. The cases cover the three rules:
// single ids are filled one by one, auth info is taken or kept as a whole, and targeting
// parameters are merged by key.
TEST_F(QADEManagerPlayerTests, ANewContextTakesOnlyWhatItLacksFromThePreviousOne) {
  struct Case {
    const char* name;
    std::function<void(UserContext&)> source;
    std::function<void(UserContext&)> destination;
    std::function<void(const UserContext&)> check;
  };
  const Case cases[] = {
      {"blank ids take the source's",
       [](UserContext& user) {
         user.SetFacebookId("fb");
         user.SetFacebookToken("fb-token");
         user.SetPobId("pob");
         user.SetQLiveToken("live-token");
       },
       [](UserContext& user) {
         // Two spaces count as blank, so this id is replaced by "fb" just as an unset one would
         // be.
         user.SetFacebookId("  ");
         user.SetPobId("own-pob");
       },
       [](const UserContext& user) {
         EXPECT_EQ(user.FacebookId(), "fb");
         EXPECT_EQ(user.FacebookToken(), "fb-token");
         EXPECT_EQ(user.PobId(), "own-pob");
         EXPECT_EQ(user.QLiveToken(), "live-token");
         // Neither side has set this id, so it stays absent and does not become an empty text.
         EXPECT_EQ(user.QLiveId(), std::nullopt);
       }},
      {"auth info with one part set is kept whole", [](UserContext& user) { user.UserAuthInfo("sn", "qid", "token"); },
       [](UserContext& user) { user.UserAuthInfo(std::nullopt, "own-qid", std::nullopt); },
       [](const UserContext& user) {
         // The destination's own qid alone keeps the source out. Filling the gaps would join
         // "own-qid" with another player's network id and token, so the two empty parts stay
         // empty.
         const auto info = user.GetUserAuthInfo();
         EXPECT_EQ(info.snId, std::nullopt);
         EXPECT_EQ(info.snQid, "own-qid");
         EXPECT_EQ(info.SnAuthToken, std::nullopt);
       }},
      {"empty auth info takes the source's",
       [](UserContext& user) { user.UserAuthInfo(std::nullopt, "qid", std::nullopt); },
       [](UserContext& user) { user.UserAuthInfo(" ", "", std::nullopt); },
       [](const UserContext& user) { EXPECT_EQ(user.GetUserAuthInfo().snQid, "qid"); }},
      {"targeting keys the destination lacks are added, its own values stay",
       [](UserContext& user) {
         user.AddCustomTargetingParameter({"shared", "source"});
         user.AddCustomTargetingParameter({"only-source", "1"});
       },
       [](UserContext& user) {
         // The key exists on both sides; the destination's value must win, whatever the source
         // holds.
         user.AddCustomTargetingParameter({"shared", "destination"});
       },
       [](const UserContext& user) {
         const auto& parameters = user.TargetingParameters();
         // Two keys and not three: "shared" is merged into one entry. The assertion ends the check
         // before the lookups below are dereferenced if the merge went wrong.
         ASSERT_EQ(parameters.Size(), 2U);
         EXPECT_EQ(parameters.Find("shared")->value, "destination");
         EXPECT_EQ(parameters.Find("only-source")->value, "1");
       }},
  };
  for (const auto& [name, fillSource, fillDestination, check] : cases) {
    SCOPED_TRACE(name);
    // Fresh contexts for each case, so no value carries over from the one before.
    auto source = std::make_shared<QadeContext>();
    auto destination = std::make_shared<QadeContext>();
    fillSource(*source->UserContext());
    fillDestination(*destination->UserContext());

    QADEManager::CascadeProperties(source, destination);

    check(*destination->UserContext());
  }
  // A null source is accepted, as on a start with no earlier context; the test only requires that
  // the call returns.
  QADEManager::CascadeProperties(nullptr, std::make_shared<QadeContext>());
}

// Follows one player's data through the start: written before it into the context the facade
// already holds, carried into the game's context by the start, and extended there afterwards.
TEST_F(QADEManagerPlayerTests, TheStartCascadesThePreviousContextIntoTheGamesAndThePlayerSettersWriteTheCurrentOne) {
  const auto facade = QADEManager::Create();
  facade->SetUserFacebook("fb", "fb-token");
  facade->SetUserAuthInfo("sn", "qid", "sn-token");
  facade->AddCustomTargetingParameter("k", "v");
  facade->AddCustomTargetingParameter("gone", "x");
  // Removed before the start, so the cascade must not bring the key into the game's context.
  facade->RemoveCustomTargetingParameter("gone");
  Texts completed;
  facade->OnSetPlayerIdCompleted.Subscribe(
      [&](UserContext& user, bool) { completed.push_back("completed " + user.PlayerId().value_or("")); });

  // The completion event arrives within this call, which is why the next line checks it without
  // stepping a frame.
  facade->SetUserPlayerId("player-1");
  EXPECT_EQ(completed, Texts{"completed player-1"}) << "before the mediator's report the write completes at once";

  auto game = std::make_shared<QadeContext>();
  facade->InitializeSDKWithQadeContext(3, "app-1", game, "1.0");

  // The facade takes over the game's own object, not a copy. The reference below therefore also
  // sees what the setters write after the start.
  ASSERT_EQ(facade->qadeContext(), game);
  const auto& user = *game->UserContext();
  EXPECT_EQ(user.FacebookToken(), "fb-token");
  EXPECT_EQ(facade->GetUserAuthInfo().SnAuthToken, "sn-token");
  EXPECT_TRUE(user.TargetingParameters().Contains("k"));
  EXPECT_FALSE(user.TargetingParameters().Contains("gone"));
  // No line of this test sets this key; it has to be there beside the player's own parameters once
  // the start has run.
  EXPECT_TRUE(user.TargetingParameters().Contains("client.stavoVersion"));
  facade->SetUserQLive("live", "live-token");
  facade->SetUserPob("pob", "pob-token");
  EXPECT_EQ(user.QLiveId(), "live");
  EXPECT_EQ(user.PobToken(), "pob-token");
}

TEST_F(QADEManagerPlayerTests, AWatchedRewardedAdEndsInAConfirmedCreditBeforeTheGameHearsOfIt) {
  const auto facade = QADEManager::Create();
  Texts journal;
  // Counts the confirmations at the moment it is called. The calls are never cleared in this test,
  // so the first view reports 1 and the second 2.
  const auto grants = [&] { return std::to_string(sdk_->CallsOf("notifyCreditProcessed").size()); };
  facade->OnCreditValidationSuccess.Subscribe([&](const CreditSuccessEventArgs& args) {
    journal.push_back("success " + args.SlotName.value_or("") + " " + args.SurfaceName.value_or("") + " after " +
                      grants() + " grant");
  });
  facade->OnCreditValidationFailure.Subscribe([&](const CreditFailureEventArgs& args) {
    journal.push_back("failure [" + args.ErrorCode.value_or("null") + "] " + args.ErrorMessage.value_or("") +
                      " after " + grants() + " grant");
  });
  facade->InitializeSDKWithQadeContext(3, "app-1", std::make_shared<QadeContext>(), "1.0");
  // The mediator reports on a later frame, and the views below need the started facade.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return facade->IsInitialized(); }));

  // Three frames let the ad load before it is shown; six let it be shown, dismissed and validated
  // up to the report.
  const auto watch = [&] {
    facade->PrecacheRewardedAd("rv");
    Host().RunFrames(3);
    facade->ShowRewardedAd("rv", "home");
    Host().RunFrames(6);
  };
  watch();
  EXPECT_EQ(journal, Texts{"success rv home after 1 grant"});
  ASSERT_EQ(sdk_->CallsOf("validateCredit").size(), 1U);

  // A claim refused for good is confirmed all the same; the game hears a failure without the cause.
  journal.clear();
  // From here on the SDK answers validations with this refusal, one of the two codes that still
  // lead to a grant.
  sdk_->SetValidationFailure(std::pair<std::string, std::string>{"40962", "invalid signature"});
  watch();
  EXPECT_EQ(journal, Texts{"failure [] Validation Error after 2 grant"});
  EXPECT_EQ(sdk_->CallsOf("validateCredit").size(), 2U);
  // The table of ads belongs to the process, so the ad is removed for the tests that follow.
  facade->DestroyRewardedAd("rv");
}

}  // namespace
}  // namespace Qalvi::QADE
