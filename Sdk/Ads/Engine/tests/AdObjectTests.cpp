/*
 * Drives the shared ad bases through small concrete ads whose overrides are mostly empty, so that
 * what a test observes comes from the bases: disposal, the events and the sender they pass. The
 * event tests subscribe recording lambdas, call a raising method on the ad and compare what was
 * recorded. Handlers run during the raise itself, which is why the checks can follow it without
 * waiting. The last two tests turn to the typed event alone: when it builds its arguments, and how
 * it holds up when threads subscribe while another raises.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Sdk/Ads/Engine/AdBase.h"
#include "Sdk/Ads/Engine/AdEventBase.h"
#include "Sdk/Ads/Engine/BannerAd.h"
#include "Sdk/Ads/Engine/DynamicAdPlacement.h"
#include "Sdk/Ads/Engine/InterstitialAd.h"
#include "Sdk/Ads/Engine/PrestitialAd.h"

namespace Qalvi::QADE {
namespace {

// The smallest interstitial over the shared base: counts its disposals.
class CountingInterstitial final : public AdBase<InterstitialAd> {
 public:
  using AdBase::Dispose;
  bool Available() const override { return false; }
  std::optional<std::string> SlotName() const override { return "slot"; }
  void Precache() override {}
  void Show(const AdText& /*surfaceName*/) override {}
  std::optional<struct BrandedHudIcon> BrandedHudIcon() const override { return std::nullopt; }
  AdText OfferImageUrl() const override { return std::nullopt; }

  int disposals = 0;
  // Forwards the base's protected mark, so a test sees what the base recorded and not a flag kept
  // here.
  bool Released() const { return DisposedForRunTime(); }

 protected:
  // Declaring this overload hides the base's Dispose() from name lookup, which is why the class
  // brings it back with a using-declaration; ad.Dispose() would not compile without it.
  void Dispose(bool /*disposing*/) override { ++disposals; }
};

// Needed only for its address as a sender and for the failed-to-load event that it inherits.
class QuietBanner final : public AdBase<BannerAd> {
 public:
  std::optional<std::string> SlotName() const override { return "banner"; }
  void Show() override {}
  void Hide() override {}

 protected:
  void Dispose(bool /*disposing*/) override {}
};

// Sits on AdEventBase instead of AdBase, which is where the display events and the OnAd methods
// that raise them come from.
class QuietPrestitial final : public AdEventBase<PrestitialAd> {
 public:
  bool Available() const override { return false; }
  std::optional<std::string> SlotName() const override { return std::nullopt; }
  void Precache() override {}
  void Show() override {}

 protected:
  void Dispose(bool /*disposing*/) override {}
};

// Makes the placement's raiseEvent reachable from a test. The event comes first, then the values
// its arguments are built from, in three forms: a surface name, a name with a credit flag, and a
// name with a memory stage.
class ScriptedPlacement final : public DynamicAdPlacement {
 public:
  void SetPosition(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void Precache() override {}
  void Show(const AdText& surfaceName) override { raiseEvent(DAPIconDisplayed, surfaceName); }
  void Hide() override { raiseEvent(FullScreenAdDismissed, AdText("hud"), true); }
  void ReportMemory(const AdText& stage) { raiseEvent(DAPFailedMemoryThreshold, AdText(""), stage); }

 protected:
  void Dispose(bool /*disposing*/) override {}
};

// Counts how many argument objects were built.
struct CountedArguments {
  // Static because the event builds the object itself and the test never holds an instance to ask.
  static inline std::atomic<int> built{0};
  explicit CountedArguments(int /*value*/) { ++built; }
};

TEST(AdObjectTests, DisposeRunsTheClassDisposalAndMarksTheObjectReleased) {
  CountingInterstitial ad;
  EXPECT_FALSE(ad.Released());

  ad.Dispose();

  EXPECT_EQ(ad.disposals, 1);
  EXPECT_TRUE(ad.Released());
}

TEST(AdObjectTests, FailedToLoadIsRaisedOnTheEventTheAdKindDeclaresWithTheAdAsSender) {
  CountingInterstitial interstitial;
  std::vector<const InterstitialAd*> senders;
  // The cast makes name lookup start at InterstitialAd, so the handler lands on the event declared
  // by the ad kind and not on one of the same name in the shared base.
  static_cast<InterstitialAd&>(interstitial).AdFailedToLoad.Subscribe([&](const InterstitialAd* sender) {
    senders.push_back(sender);
  });

  interstitial.OnAdFailedToLoad();

  // Comparing the whole vector checks two things at once: the sender is this very object, and the
  // event was raised once, since a second raise would leave two entries.
  EXPECT_EQ(senders, std::vector<const InterstitialAd*>{&interstitial});

  // A banner declares no such event; the base holds one of its own.
  QuietBanner banner;
  const BannerAd* bannerSender = nullptr;
  banner.AdFailedToLoad.Subscribe([&](const BannerAd* sender) { bannerSender = sender; });
  banner.OnAdFailedToLoad();
  EXPECT_EQ(bannerSender, &banner);
}

TEST(AdObjectTests, TheEventBaseRaisesTheDisplayEventsAndAStageOnlyMemoryEvent) {
  QuietPrestitial ad;
  std::vector<std::string> heard;
  ad.AdDisplayed.Subscribe([&](const PrestitialAd*) { heard.push_back("displayed"); });
  ad.AdClicked.Subscribe([&](const PrestitialAd*) { heard.push_back("clicked"); });
  ad.AdFailedToDisplay.Subscribe([&](const PrestitialAd*) { heard.push_back("failed"); });
  ad.AdFailedMemoryThreshold.Subscribe([&](const PrestitialAd* sender, const AdEventArgs& args) {
    EXPECT_EQ(sender, &ad);
    EXPECT_EQ(args.SurfaceName, std::nullopt);
    // A missing stage would show up as "memory none" in the final comparison.
    heard.push_back("memory " + args.Stage.value_or("none"));
  });

  ad.OnAdDisplayed();
  ad.OnAdClicked();
  ad.OnAdFailedToDisplay();
  ad.OnAdFailedMemoryThreshold("critical");

  EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "clicked", "failed", "memory critical"}));
}

TEST(AdObjectTests, APlacementRaisesEachFormWithItsArguments) {
  ScriptedPlacement placement;
  std::vector<DAPEventArgs> heard;
  // One recorder fits all three events because they share a signature. It stores copies, as the
  // reference is only relied on during the raise.
  const auto record = [&](const DynamicAdPlacement* sender, const DAPEventArgs& args) {
    EXPECT_EQ(sender, &placement);
    heard.push_back(args);
  };
  placement.DAPIconDisplayed.Subscribe(record);
  placement.FullScreenAdDismissed.Subscribe(record);
  placement.DAPFailedMemoryThreshold.Subscribe(record);

  placement.Show(AdText(""));
  placement.Hide();
  placement.ReportMemory("low");

  // Fatal, because the lines below index three entries.
  ASSERT_EQ(heard.size(), 3U);
  EXPECT_EQ(heard[0].SurfaceName, "");
  EXPECT_EQ(heard[1].SurfaceName, "hud");
  EXPECT_TRUE(heard[1].DidReceiveCredit);
  // ReportMemory passes an empty surface name, and the memory form turns it into no name at all,
  // whereas the plain form above keeps the empty text.
  EXPECT_EQ(heard[2].SurfaceName, std::nullopt);
  EXPECT_EQ(heard[2].Stage, "low");
}

TEST(AdObjectTests, ATypedEventBuildsItsArgumentsOnlyForASubscriber) {
  TypedAdEvent<int, CountedArguments> event;
  // The counter outlives a single run of the test, so it starts from zero here for repeated runs.
  CountedArguments::built = 0;

  // Nobody listens yet, so the 1 must not be turned into a CountedArguments. The same call after
  // Subscribe builds exactly one.
  event.RaiseWith(nullptr, 1);
  EXPECT_EQ(CountedArguments::built, 0);

  int heard = 0;
  event.Subscribe([&](const int*, const CountedArguments&) { ++heard; });
  event.RaiseWith(nullptr, 2);
  EXPECT_EQ(CountedArguments::built, 1);
  EXPECT_EQ(heard, 1);
}

TEST(AdObjectTests, SubscribingFromOtherThreadsWhileTheEventIsRaisedIsSafe) {
  CountingInterstitial ad;
  // Not compared with anything: how often a handler runs depends on how the threads interleave.
  std::atomic<int> calls{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> subscribers;
  for (int thread = 0; thread < 4; ++thread) {
    subscribers.emplace_back([&] {
      for (int round = 0; round < 100; ++round) {
        const auto id = ad.AdLoaded.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { ++calls; });
        if (round % 2 == 0) ad.AdLoaded.Unsubscribe(id);
      }
    });
  }
  std::thread raiser([&] {
    while (!stop) ad.AdLoaded.RaiseWith(&ad, AdText("s"), AdText());
  });
  // The subscribers are joined first, so the raiser keeps raising during all their work. The flag
  // must be set before the raiser is joined, or that join would never return.
  for (std::thread& subscriber : subscribers) subscriber.join();
  stop = true;
  raiser.join();

  // Each of the 4 threads subscribes 100 times and removes its handler in the 50 even rounds,
  // which leaves 4 x 50 = 200. A lost or doubled subscription would change the count.
  EXPECT_EQ(ad.AdLoaded.Count(), 200U);
}

}  // namespace
}  // namespace Qalvi::QADE
