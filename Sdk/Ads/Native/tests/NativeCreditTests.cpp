#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Native/NativeAdMessageRoutes.h"
#include "Sdk/Ads/Native/NativeCredit.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Native/tests/RoutesReceiver.h"

namespace Qalvi::QADE {
namespace {

using Testing::RoutesReceiver;
using Texts = std::vector<std::string>;

std::string Announcement(const std::string& impressionId) {
  return R"({"impressionId": ")" + impressionId +
         R"(", "slotName": "rv", "surfaceName": "home", "rewardClaim": "c", "rewardClaimSignature": "cs",)"
         R"( "providerPayload": "p", "providerPayloadSignature": "ps"})";
}

class NativeCreditTest : public stavo::testing::EngineTest {
 protected:
  NativeCreditTest() {
    NativeInterface::Reset();
    NativeInterface::Initialize();
    NewObject(std::string(NativeInterface::NativeMessageReceiverObjectName)).AddComponent<RoutesReceiver>();
  }
  ~NativeCreditTest() override {
    Credit::CreditAvailable.Clear();
    NativeInterface::Reset();
  }

  // A credit of `impressionId` whose answers are written to answers_ under `name`.
  std::shared_ptr<NativeCredit> Validated(const std::string& impressionId, const std::string& name) {
    auto credit = NativeCredit::CreateFromJson(Announcement(impressionId));
    credit->Validate(
        [this, name](const std::optional<Reward>& reward) {
          answers_.push_back(name + " success " + (reward ? reward->type.value_or("none") : "no reward"));
        },
        [this, name](const Credit::Text& code, const Credit::Text& message) {
          answers_.push_back(name + " failure " + code.value_or("none") + " " + message.value_or("none"));
        });
    return credit;
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::ConsoleCapture console_;
  Texts answers_;
};

TEST_F(NativeCreditTest, AnAnnouncedCreditIsHandedToTheEngineAndValidatedThroughTheSdk) {
  std::shared_ptr<Credit> announced;
  Credit::CreditAvailable.Subscribe([&](const std::shared_ptr<Credit>& credit) { announced = credit; });

  GetEngine().SendMessageToObject(std::string(NativeInterface::NativeMessageReceiverObjectName), "OnCreditAvailable",
                                  Announcement("imp-1"));
  Host().RunFrames(1);
  ASSERT_TRUE(announced);
  EXPECT_EQ(announced->SlotName(), "rv");
  EXPECT_EQ(announced->SurfaceName(), "home");
  EXPECT_EQ(announced->RewardClaimSignature(), "cs");
  EXPECT_EQ(NativeCredit::RetrieveCredit("imp-1"), nullptr) << "only Validate registers";

  announced->Validate([&](const std::optional<Reward>& reward) { answers_.push_back("success " + reward->value.value_or("")); },
                      nullptr);
  Host().RunFrames(1);
  announced->NotifyGranted();

  EXPECT_EQ(answers_, Texts{"success 1"});
  EXPECT_EQ(sdk_->CallTexts(), (Texts{"validateCredit(PlayerActivity, \"imp-1\")", "notifyCreditProcessed(\"imp-1\")"}));
  EXPECT_EQ(console_.Texts(),
            (Texts{"[] QADE: method=RaiseEventForNativeMessage, msg=msgType=CreditAvailable impressionId=imp-1",
                   "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=Invoking credit.ValidationSuccess with "
                   "impressionId(imp-1)",
                   "[] QADE: method=NotifyGranted msg=impressionId=imp-1"}));
}

TEST_F(NativeCreditTest, EachAnswerRunsTheHandlersOfItsCreditOnceAndAFailureForgetsIt) {
  const auto twice = Validated("imp-2", "first");
  twice->Validate([this](const std::optional<Reward>&) { answers_.push_back("second success"); }, nullptr);
  const auto failing = Validated("imp-3", "failing");
  const auto noImpression = Validated("", "none");

  NativeCredit::RaiseEventWithParameterForNativeMessage(R"({"impressionId": "imp-2", "reward": {"type": "coins"}})", 1);
  NativeCredit::RaiseEventWithParameterForNativeMessage(R"({"impressionId": "imp-2", "reward": {"type": "coins"}})", 1);
  NativeCredit::RaiseEventWithParameterForNativeMessage(R"({"impressionId": "imp-3", "errorCode": "40962", "errorMsg": "bad"})", 2);
  NativeCredit::RaiseEventWithParameterForNativeMessage(R"({"impressionId": "imp-3", "reward": {}})", 1);
  NativeCredit::RaiseEventWithParameterForNativeMessage(R"({"impressionId": "never"})", 1);
  NativeCredit::RaiseEventWithParameterForNativeMessage("not json", 1);

  EXPECT_EQ(answers_, (Texts{"first success coins", "second success", "failing failure 40962 bad"}));
  EXPECT_EQ(NativeCredit::RetrieveCredit("imp-2"), twice) << "a success keeps the credit";
  EXPECT_EQ(NativeCredit::RetrieveCredit("imp-3"), nullptr);
  EXPECT_EQ(sdk_->CallsOf("validateCredit").size(), 3U) << "none for the credit without an impression id";
  const Texts lines = console_.Texts();
  const Texts expected{
      "[] QADE: method=Validate msg=impressionId is null or empty",
      "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=Invoking credit.ValidationSuccess with impressionId(imp-2)",
      "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=Credit or Credit.ValidationSuccess is null with ImpressionId=imp-2",
      "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=credit validation fails, impressionId=imp-3, errorCode=40962 errorMessage=bad",
      "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=Credit or Credit.ValidationSuccess is null with ImpressionId=imp-3",
      "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=Credit or Credit.ValidationSuccess is null with ImpressionId=never"};
  EXPECT_EQ(lines, expected);
}

TEST_F(NativeCreditTest, UnreadableAnnouncementsAndAnswersOnlyWriteTheirLines) {
  NativeCredit::RaiseEventForNativeMessage(Announcement("imp-4"), 5);
  NativeCredit::RaiseEventForNativeMessage("", 0);
  NativeCredit::RaiseEventForNativeMessage(Announcement("imp-4"), 0);
  NativeCredit::RaiseEventWithParameterForNativeMessage("", 2);
  NativeCredit::RaiseEventWithParameterForNativeMessage(R"({"errorCode": "1"})", 2);
  NativeCredit::RaiseEventWithParameterForNativeMessage(R"({"impressionId": "x", "errorCode": "1", "errorMsg": "m"})", 2);
  NativeCredit::RaiseEventWithParameterForNativeMessage("p", 7);
  Credit::CreditAvailable.Subscribe([](const std::shared_ptr<Credit>&) { throw std::runtime_error("listener failed"); });
  NativeCredit::RaiseEventForNativeMessage(Announcement("imp-5"), 0);

  EXPECT_EQ(console_.Texts(),
            (Texts{"[] QADE: method=RaiseEventForNativeMessage message=Unknown Type",
                   "[] QADE: method=RaiseEventForNativeMessage msg=Credit Not Found",
                   "[] QADE: method=RaiseEventForNativeMessage, msg=msgType=CreditAvailable impressionId=imp-4 "
                   "Credit.CreditAvailable is null",
                   "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=Failed to parse RewardError()",
                   "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=RewardError.impressionId is empty, "
                   "RewardError=({\"errorCode\": \"1\"})",
                   "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=credit validation fails, impressionId=x, "
                   "errorCode=1 errorMessage=m",
                   "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=CreditValidationFailure: credit is null, "
                   "impressionId=x",
                   "[] QADE: method=RaiseEventWithParameterForNativeMessage msg=payload=p type=Unknown",
                   "[] QADE: method=RaiseEventForNativeMessage, msg=msgType=CreditAvailable impressionId=imp-5",
                   "[] QADE: method=RaiseEventForNativeMessage msg=Failed to parse credit, ex=listener failed"}));
}

}  // namespace
}  // namespace Qalvi::QADE
