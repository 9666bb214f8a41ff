#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/tests/ConsentTestSupport.h"
#include "Sdk/Ads/StavoQade/ConsentManagementCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/tests/JournalCreativeAdapterDelegate.h"

namespace Qalvi::QADE::testing {
namespace {

// A consent line item (no contents) on the consent manager of a fresh run, its controller a journal.
class ConsentManagementCreativeAdapterTest : public ConsentTest {
 protected:
  ConsentManagementCreativeAdapterTest() {
    lineItem_->CreativeType = LineItem::AdCreativeType::Cmp;
    adapter_ = ConsentManagementCreativeAdapter::Create(lineItem_, controller_, nullptr);
  }

  // The consent-management SDK initialised by the manager in active mode, ready to show its layers.
  void InitializeTheSdk() {
    Sdk().AnswerInitializationWith({true, Consents(true, false)});
    bool initialized = false;
    Manager()->Initialize(UsercentricsConfiguration(), [&](bool) { initialized = true; }, nullptr);
    ASSERT_TRUE(initialized);
  }

  std::shared_ptr<LineItem> lineItem_ = std::make_shared<LineItem>();
  std::shared_ptr<JournalCreativeAdapterDelegate> controller_ = std::make_shared<JournalCreativeAdapterDelegate>();
  std::shared_ptr<ConsentManagementCreativeAdapter> adapter_;
  stavo::ConsoleCapture console_;
};

TEST_F(ConsentManagementCreativeAdapterTest, IsADirectAdThatIsValidWithoutContentAndLoadsAtOnce) {
  EXPECT_TRUE(adapter_->IsDirect());
  EXPECT_TRUE(adapter_->ValidateAd().IsValid());
  EXPECT_FALSE(adapter_->IsAdTranslucent());
  EXPECT_EQ(adapter_->GetNetworkType(), std::nullopt);

  adapter_->LoadAd();

  EXPECT_EQ(controller_->journal, (Journal{"OnLoadedAd"}));
  EXPECT_EQ(controller_->adapters.front(), adapter_.get());
}

TEST_F(ConsentManagementCreativeAdapterTest, AFirstLayerThatCannotBeShownFailsTheDisplayWithTheManagersError) {
  Manager()->SetEnablePassiveMode(true);

  adapter_->ShowDirectAd("level_end");

  EXPECT_EQ(controller_->journal, (Journal{"OnDisplayedAd", "OnFailedToDisplayAd"}));
  EXPECT_EQ(console_.Texts(), (Journal{"[] Failed to call ShowFirstLayer. Error: ShowFirstLayer cannot be invoked "
                                       "when Passive Mode is enabled"}));
}

TEST_F(ConsentManagementCreativeAdapterTest, ADismissedFirstLayerClosesTheAd) {
  InitializeTheSdk();

  adapter_->ShowDirectAd("level_end");
  ASSERT_EQ(Sdk().ShownLayer(), stavo::UsercentricsPlatform::Layer::First);
  EXPECT_EQ(controller_->journal, (Journal{"OnDisplayedAd"}));
  Sdk().AnswerShownLayer(Consents(true, true), stavo::UsercentricsUserInteraction::AcceptAll);

  EXPECT_EQ(controller_->journal, (Journal{"OnDisplayedAd", "OnClosedAd"}));
  EXPECT_EQ(controller_->adapters.back(), adapter_.get());
}

TEST_F(ConsentManagementCreativeAdapterTest, ALayerDismissedAfterTheAdapterWasDestroyedOrReleasedTellsNobody) {
  InitializeTheSdk();
  adapter_->ShowDirectAd("level_end");
  adapter_->DestroyAd();
  Sdk().AnswerShownLayer(Consents(true, true), stavo::UsercentricsUserInteraction::AcceptAll);

  auto released = ConsentManagementCreativeAdapter::Create(lineItem_, controller_, nullptr);
  released->ShowDirectAd("level_end");
  released.reset();
  Sdk().AnswerShownLayer(Consents(true, true), stavo::UsercentricsUserInteraction::AcceptAll);

  EXPECT_EQ(controller_->journal, (Journal{"OnDisplayedAd", "OnDisplayedAd"}));
}

TEST_F(ConsentManagementCreativeAdapterTest, AControllerMayDestroyAndDropTheAdapterWhenItHearsOfTheDisplay) {
  InitializeTheSdk();
  controller_->afterCall = [this] {
    adapter_->DestroyAd();
    adapter_.reset();
  };

  adapter_->ShowDirectAd("level_end");
  Sdk().AnswerShownLayer(Consents(true, true), stavo::UsercentricsUserInteraction::AcceptAll);

  EXPECT_EQ(controller_->journal, (Journal{"OnDisplayedAd"}));
}

}  // namespace
}  // namespace Qalvi::QADE::testing
