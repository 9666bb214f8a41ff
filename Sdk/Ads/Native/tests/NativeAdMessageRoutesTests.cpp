/*
 * Checks the way from a message sent to the receiver object, by method name, to the event of the
 * wrapper whose hash it carries. The fixture sets up the native interface and an object with a
 * RoutesReceiver; the test then creates wrappers with chosen hashes and sends each row of a table
 * through Deliver. What comes back is the list of events raised and warnings logged, so a
 * misrouted message and a silently dropped one can be told apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Native/NativeAdMessageRoutes.h"
#include "Sdk/Ads/Native/NativeCustomContentLoader.h"
#include "Sdk/Ads/Native/NativeDynamicAdPlacement.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Native/NativeInterstitialAd.h"
#include "Sdk/Ads/Native/NativeRewardedAd.h"
#include "Sdk/Ads/Native/tests/RoutesReceiver.h"

namespace Qalvi::QADE {
namespace {

using Testing::RoutesReceiver;
using Texts = std::vector<std::string>;

class NativeAdMessageRoutesTest : public stavo::testing::EngineTest {
 protected:
  NativeAdMessageRoutesTest() {
    NativeInterface::Reset();
    NativeInterface::Initialize();
    // Messages are addressed by object name, so the object must carry exactly the name that
    // Deliver sends to.
    NewObject(std::string(NativeInterface::NativeMessageReceiverObjectName)).AddComponent<RoutesReceiver>();
  }
  ~NativeAdMessageRoutesTest() override { NativeInterface::Reset(); }

  // What one message delivered to the receiver object on the next frame raised or warned.
  Texts Deliver(const std::string& method, const std::string& text) {
    // Both records are emptied first, so the result belongs to this message alone.
    events_.clear();
    console_.Clear();
    GetEngine().SendMessageToObject(std::string(NativeInterface::NativeMessageReceiverObjectName), method, text);
    // Delivery happens when the frame runs, not inside the send call.
    Host().RunFrames(1);
    // Events are listed before console lines, whichever came first in time.
    Texts seen = events_;
    for (const auto& line : console_.Texts()) seen.push_back(line);
    return seen;
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::ConsoleCapture console_;
  Texts events_;
};

TEST_F(NativeAdMessageRoutesTest, EachMessageReachesTheWrapperOfItsHashInItsOwnForm) {
  // Setting the hash before each creation lets the table name its targets: 1234 and 66 are
  // rewarded ads, 22 the interstitial, 77 the placement and 5 the content loader.
  sdk_->SetNextHashCode(1234);
  const auto rewarded = NativeRewardedAd::Create("rv");
  sdk_->SetNextHashCode(22);
  const auto interstitial = NativeInterstitialAd::Create("i12");
  sdk_->SetNextHashCode(77);
  const auto placement = NativeDynamicAdPlacement::Create("dap");
  sdk_->SetNextHashCode(5);
  const auto loader = NativeCustomContentLoader::Create();
  sdk_->SetNextHashCode(66);
  auto disposed = NativeRewardedAd::Create("gone");
  // The variable still holds the wrapper, so hash 66 goes unfound because Dispose took it out of
  // the registry, not because the object is gone.
  disposed->Dispose();

  rewarded->AdDisplayed.Subscribe([this](const RewardedAd*, const RewardedAdEventArgs& args) {
    events_.push_back("rewarded displayed " + args.SurfaceName.value_or("none") + " " + args.ImpressionId.value_or("none"));
  });
  rewarded->AdDismissedWithResult.Subscribe([this](const RewardedAd*, const RewardedAdEventArgs& args) {
    events_.push_back(std::string("rewarded dismissed ") + (args.DidReceiveCredit ? "credit" : "no credit"));
  });
  interstitial->AdDisplayed.Subscribe([this](const InterstitialAd*, const AdEventArgs& args) {
    events_.push_back("interstitial displayed " + args.SurfaceName.value_or("none"));
  });
  placement->FullScreenAdDismissed.Subscribe([this](const DynamicAdPlacement*, const DAPEventArgs& args) {
    events_.push_back(std::string("placement dismissed ") + (args.DidReceiveCredit ? "credit" : "no credit"));
  });
  loader->HandledClick.Subscribe([this](const CustomContentLoader*, const CustomContentLoader::ClickEventArgs& args) {
    events_.push_back("handled click " + args.urlString.value_or("none"));
  });

  struct Case {
    std::string method;
    std::string text;
    Texts seen;
  };
  const std::vector<Case> cases{
      {"OnRewardedAdDisplayed", "1234:home:imp-1", {"rewarded displayed home imp-1"}},
      {"OnRewardedAdDisplayed", "-1234:home:imp-1", {"[] RaiseEventForNativeMessage() RewardedAd handle not found."}},
      {"OnRewardedAdDismissed", "1234:1:home:imp-1", {"rewarded dismissed credit"}},
      {"OnRewardedAdDismissed", "1234:true:home:imp-1", {"rewarded dismissed no credit"}},
      {"OnRewardedAdDismissed", "1234:1:home", {}},
      {"OnRewardedAdDisplayed", "66:home:imp-1", {"[] RaiseEventForNativeMessage() RewardedAd handle not found."}},
      {"OnRewardedAdLoaded", R"({"objectHashCode": "66"})", {"[] RaiseEventForNativeJsonMessage() RewardedAd handle not found."}},
      {"OnInterstitialAdDisplayed", R"({"objectHashCode": "22", "surfaceName": "end"})", {"interstitial displayed end"}},
      {"OnInterstitialAdDisplayed", R"({"objectHashCode": "2x"})",
       {"[] NativeInterstitialAd: RaiseEventForNativeJsonMessage: NativeInterstitialAd handle not found."}},
      {"OnFullScreenAdDismissed", "77:shop:1", {"placement dismissed credit"}},
      {"OnFullScreenAdDismissed", "77:shop:0", {"placement dismissed no credit"}},
      {"OnDAPIconDisplayed", "", {"[] NativeDynamicAdPlacement RaiseEventForNativeMessage has invalid message"}},
      {"OnHandledClick", "5|home|9|https://a", {"handled click https://a"}},
      {"OnHandledClick", "5|home|9|https://a|x", {"handled click none"}},
      {"OnHandledClick", "6|home|9|https://a", {}},
  };
  for (const auto& [method, text, seen] : cases) EXPECT_EQ(Deliver(method, text), seen) << method << " " << text;

  // Disposes the wrappers still in use; a rewarded ad released without this would log a leak
  // warning. The one with hash 66 was disposed above.
  for (auto* ad : std::initializer_list<AdObject*>{rewarded.get(), interstitial.get(), placement.get(), loader.get()}) {
    ad->Dispose();
  }
}

}  // namespace
}  // namespace Qalvi::QADE
