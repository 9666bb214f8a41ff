#include <gtest/gtest.h>

#include <memory>

#include "Sdk/Ads/Stavo/StavoQadeCustomContent.h"
#include "Sdk/Ads/Stavo/StavoQadeCustomContentLoader.h"
#include "Sdk/Ads/Stavo/StavoQadeDynamicAdPlacement.h"

namespace Qalvi::QADE {
namespace {

TEST(StavoQadeInertContentTest, LoadingCustomContentRaisesNothingAndCreatesNoItem) {
  StavoQadeCustomContentLoader loader;
  int raised = 0;
  const auto count = [&raised](const CustomContentLoader*, const auto&) { ++raised; };
  for (auto* event : {&loader.ContentLoaded, &loader.ContentFailedToLoad}) event->Subscribe(count);
  for (auto* event : {&loader.HandledClick, &loader.FailedHandleClick}) event->Subscribe(count);

  loader.loadCustomContent("slot");
  const auto created = loader.CreateCustomContent(R"({"contents":[{"id":1}]})");
  loader.Dispose();

  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(created.customContents || created.errorMessage || created.adSlotName);
  EXPECT_EQ(loader.SlotName(), std::nullopt);

  StavoQadeCustomContent item;
  item.TrackDisplayed();
  item.TrackClicked("https://example.invalid/");
  item.TrackAndHandleClicked("https://example.invalid/");
  item.TrackFailedToDisplay("gone");
  item.Dispose();
  EXPECT_EQ(item.JSONPayloadString, std::nullopt);
}

TEST(StavoQadeInertContentTest, ADynamicAdPlacementKeepsNoArgumentAndRaisesNoneOfItsEvents) {
  StavoQadeDynamicAdPlacement placement("dap-slot", 300, 250);
  int raised = 0;
  const auto count = [&raised](const DynamicAdPlacement*, const DAPEventArgs&) { ++raised; };
  for (auto* event :
       {&placement.DAPIconLoaded, &placement.DAPIconDisplayed, &placement.DAPIconClicked,
        &placement.DAPIconFailedToDisplay, &placement.DAPFailedMemoryThreshold, &placement.FullScreenAdDisplayed,
        &placement.FullScreenAdClicked, &placement.FullScreenAdFailedToDisplay, &placement.FullScreenAdFailedToLoad,
        &placement.FullScreenAdLoaded, &placement.FullScreenAdDismissed}) {
    event->Subscribe(count);
  }
  placement.AdFailedToLoad.Subscribe([&raised](const DynamicAdPlacement*) { ++raised; });

  placement.SetPosition(1, 2, 3, 4);
  placement.Precache();
  placement.Show("surface");
  placement.Hide();
  placement.Dispose();

  EXPECT_EQ(raised, 0);
  EXPECT_EQ(placement.SlotName, std::nullopt);
}

}  // namespace
}  // namespace Qalvi::QADE
