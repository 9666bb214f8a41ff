/*
 * Checks the rules of line items, enum names and credits by direct calls, with no server or frames
 * involved. A credit is first tested alone for completeness, then announced through
 * InvokeCreditAvailable, after which Validate and NotifyGranted must reach the queue handed over
 * with it. RecordingQueue plays that queue and answers validation inside the call, so results can
 * be asserted at once. Credit::CreditAvailable is static and shared between tests, so the queue
 * fixture clears it when each test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/TextForm.h"
#include "Sdk/Ads/StavoQade/AdSlotControllerBase.h"
#include "Sdk/Ads/StavoQade/IIncentivizedCreditQueue.h"
#include "Sdk/Ads/StavoQade/LineItem.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"

namespace Qalvi::QADE {
namespace {

using Text = std::optional<std::string>;

template <class E>
std::string_view Named(E value) {
  return sys::EnumNames<E>::Name(value);
}

TEST(LineItemTest, ContentIncentivizationAndToastFollowTheCreative) {
  struct Case {
    LineItem::AdCreativeType creativeType;
    std::size_t contents;
    bool hasContent;
  };
  // A Cmp creative counts as having content even with zero entries, while an Image creative needs
  // at least one.
  for (const Case& c : std::vector<Case>{{LineItem::AdCreativeType::Cmp, 0, true},
                                          {LineItem::AdCreativeType::Image, 0, false},
                                          {LineItem::AdCreativeType::Image, 1, true}}) {
    LineItem item;
    item.CreativeType = c.creativeType;
    item.AdContents.resize(c.contents);
    EXPECT_EQ(item.HasAdContent(), c.hasContent) << Named(c.creativeType) << " " << c.contents;
  }

  LineItem item;
  EXPECT_FALSE(item.IsIncentivized());
  item.Type = LineItem::AdSlotType::Rewarded;
  EXPECT_TRUE(item.IsIncentivized());
  // Going back to a slot type other than Rewarded isolates the flag: RewardCreative alone has to
  // be enough.
  item.Type = LineItem::AdSlotType::Interstitial;
  item.RewardCreative = true;
  EXPECT_TRUE(item.IsIncentivized());

  // Without a localization under the congratulations key the message is an empty text, not an
  // error.
  EXPECT_EQ(item.GetIncentivizedToastMsg(), "");
  item.IncentivizedLocalizations[std::string(LineItem::W2E_CONGRATS_MESSAGE_KEY)] = "Well done";
  EXPECT_EQ(item.GetIncentivizedToastMsg(), "Well done");
  EXPECT_EQ(AdContent().Opacity, 1.0F);
}

TEST(LineItemTest, ANewRequestIdMakesTheLineItemEligibleAgain) {
  LineItem item;
  item.RequestId = "old";
  item.ImpressionId = "old-impression";
  item.OnAttemptedLoad();
  ASSERT_TRUE(item.HasAttemptedLoad());

  // One call replaces both ids: "old" and "old-impression" each become "r2", so neither keeps a
  // trace of the earlier request.
  item.OverrideRequestIdAndResetAttemptedLoad(std::string("r2"));
  EXPECT_FALSE(item.HasAttemptedLoad());
  EXPECT_EQ(item.RequestId, "r2");
  EXPECT_EQ(item.ImpressionId, "r2");
}

TEST(EngineSideEnumNamesTest, MembersAreNamedInDeclarationOrder) {
  EXPECT_EQ(Named(LineItem::AdCreativeType::Dap_With_FullScreen_Ad), "Dap_With_FullScreen_Ad");
  EXPECT_EQ(Named(AdSlotControllerBase::FailedLoadLineItemCauses::Provider_Failed), "Provider_Failed");
  EXPECT_EQ(Named(AdSlotControllerBase::DisplayStates::Hidden), "Hidden");
  EXPECT_EQ(Named(AdContent::ContentClassType::DapAsset), "DapAsset");
  // Pins the number itself, so inserting or reordering causes ahead of Disabled fails here even
  // though the names still match.
  EXPECT_EQ(static_cast<int>(AdSlotControllerBase::RotationStoppedCause::Disabled), 2);
}

TEST(StavoQadeCreditTest, EveryPartMustBePresentAndAnEmptyTextCounts) {
  const Text some = std::string("x");
  const Text empty = std::string();
  EXPECT_TRUE(StavoQadeCredit(some, some, some, some, some).IsValid());
  EXPECT_TRUE(StavoQadeCredit(empty, empty, empty, empty, empty).IsValid());
  // Each round leaves out exactly one part: missing = 2 passes x, x, nothing, x, x. A part that
  // IsValid forgot to check would show up by its index.
  for (int missing = 0; missing < 5; ++missing) {
    const auto part = [&](int index) { return index == missing ? Text() : some; };
    EXPECT_FALSE(StavoQadeCredit(part(0), part(1), part(2), part(3), part(4)).IsValid()) << missing;
  }

  StavoQadeCredit credit(some, some, some, some, some);
  credit.updateProviderPayload(std::string("p2"), std::string("s2"));
  EXPECT_EQ(credit.ProviderPayload(), "p2");
  EXPECT_EQ(credit.ProviderPayloadSignature(), "s2");
}

class RecordingQueue : public IIncentivizedCreditQueue {
 public:
  void AddCredit(const std::shared_ptr<StavoQadeCredit>&) override {}
  void Start() override {}
  void Destroy() override {}
  // Records the credit before answering, and succeeds with no reward, so a validated credit adds
  // exactly one answer.
  void ValidateCredit(const std::shared_ptr<StavoQadeCredit>& credit, Credit::ValidationSuccessHandler success,
                      Credit::ValidationFailureHandler) override {
    validated.push_back(credit);
    success(std::nullopt);
  }
  void ProcessedCredit(const std::shared_ptr<StavoQadeCredit>& credit) override { processed.push_back(credit); }

  std::vector<std::shared_ptr<StavoQadeCredit>> validated;
  std::vector<std::shared_ptr<StavoQadeCredit>> processed;
};

class StavoQadeCreditQueueTest : public ::testing::Test {
 protected:
  // Subscribers may capture locals of a test body by reference, and those are gone by now. A
  // handler left behind would be called by the next announcement, and would also break the test
  // that needs nobody to be listening.
  ~StavoQadeCreditQueueTest() override { Credit::CreditAvailable.Clear(); }

  std::shared_ptr<StavoQadeCredit> credit = std::make_shared<StavoQadeCredit>(
      std::string("slot"), std::string("claim"), std::string("sig"), std::string("payload"), std::string("psig"));
  std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
  // Counts success and failure alike, so zero means that neither handler ran.
  int answers = 0;

  void ValidateAndConfirm() {
    credit->Validate([this](const std::optional<Reward>&) { ++answers; }, [this](const Text&, const Text&) { ++answers; });
    credit->NotifyGranted();
  }
};

TEST_F(StavoQadeCreditQueueTest, ACreditNeverAnnouncedOrAnnouncedToNobodyHasNoQueue) {
  ValidateAndConfirm();
  credit->SetImpressionId(std::string("imp-1"));
  // Nobody is subscribed here, so the announcement must not attach the queue either, and the
  // second round stays as silent as the first.
  credit->InvokeCreditAvailable(queue);
  ValidateAndConfirm();
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(queue->validated.empty());
  EXPECT_TRUE(queue->processed.empty());
}

TEST_F(StavoQadeCreditQueueTest, AnAnnouncedCreditValidatesAndConfirmsThroughItsQueue) {
  std::vector<std::shared_ptr<Credit>> announced;
  Credit::CreditAvailable.Subscribe([&](const std::shared_ptr<Credit>& available) { announced.push_back(available); });

  credit->InvokeCreditAvailable(queue);
  ValidateAndConfirm();
  // Shared pointers compare by address, so this demands the very same credit object, not an equal
  // copy.
  EXPECT_EQ(announced, (std::vector<std::shared_ptr<Credit>>{credit}));
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(queue->validated, (std::vector<std::shared_ptr<StavoQadeCredit>>{credit}));
  EXPECT_EQ(queue->processed, (std::vector<std::shared_ptr<StavoQadeCredit>>{credit}));
}

}  // namespace
}  // namespace Qalvi::QADE
