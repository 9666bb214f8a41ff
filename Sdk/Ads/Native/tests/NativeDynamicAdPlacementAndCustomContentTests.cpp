/*
 * Drives the dynamic ad placement and the custom content loader against a recording test SDK, in
 * both directions. Operations are checked as the call texts that sdk_ recorded. Native messages
 * are fed to the static Raise functions, which find the wrapper by the hash code in the message
 * and raise its events. Subscribers write those events as lines, so a table row can pair a message
 * with the exact events it causes. Where a test sets the hash, it does so before Create, because
 * the wrapper is registered under the hash its new Java object reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Base64.h"
#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Native/CustomContent.h"
#include "Sdk/Ads/Native/NativeCustomContentLoader.h"
#include "Sdk/Ads/Native/NativeDynamicAdPlacement.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Native/tests/ShownText.h"

namespace Qalvi::QADE {
namespace {

using stavo::testing::EngineTest;
using Texts = std::vector<std::string>;

using Testing::Show;

// NativeInterface keeps static state, so it is reset before and after each test. Members are built
// before the constructor body and destroyed after the destructor body, so the test SDK is in place
// for Initialize and still there for the last Reset.
class NativePlacementTest : public EngineTest {
 protected:
  NativePlacementTest() {
    NativeInterface::Reset();
    NativeInterface::Initialize();
  }
  ~NativePlacementTest() override { NativeInterface::Reset(); }

  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::ConsoleCapture console_;
};

TEST_F(NativePlacementTest, PlacementMessagesRaiseTheirEventWithTheSurfaceAsItComes) {
  using Type = NativeDynamicAdPlacement::NativeMessageType;
  struct Case {
    Type type;
    std::string text;
    Texts events;
  };
  // Texts with too few pieces, such as a bare "77", raise nothing, and extra pieces are ignored.
  // An empty surface stays an empty string for DAPIconDisplayed, but "77::" gives an absent
  // surface and stage for the memory event. A dismissal reads its third piece as the credit flag:
  // 1 gives credit, 0 does not. FullScreenAdLoaded raises nothing in this form and is raised by
  // the JSON message further down.
  const std::vector<Case> cases{
      {Type::DAPIconLoaded, "77:shop", {"DAPIconLoaded(\"shop\", none, no credit)"}},
      {Type::DAPIconDisplayed, "77:", {"DAPIconDisplayed(\"\", none, no credit)"}},
      {Type::DAPIconDisplayed, "77", {}},
      {Type::DAPIconClicked, "77:shop:x", {"DAPIconClicked(\"shop\", none, no credit)"}},
      {Type::DAPIconFailedToDisplay, "77:shop", {"DAPIconFailedToDisplay(\"shop\", none, no credit)"}},
      {Type::DAPFailedMemoryThreshold, "77:shop:high", {"DAPFailedMemoryThreshold(\"shop\", \"high\", no credit)"}},
      {Type::DAPFailedMemoryThreshold, "77::", {"DAPFailedMemoryThreshold(none, none, no credit)"}},
      {Type::DAPFailedMemoryThreshold, "77:shop", {}},
      {Type::FullScreenAdDisplayed, "77:shop", {"FullScreenAdDisplayed(\"shop\", none, no credit)"}},
      {Type::FullScreenAdClicked, "77:shop", {"FullScreenAdClicked(\"shop\", none, no credit)"}},
      {Type::FullScreenAdFailedToDisplay, "77:shop", {"FullScreenAdFailedToDisplay(\"shop\", none, no credit)"}},
      {Type::FullScreenAdFailedToLoad, "77:shop", {"FullScreenAdFailedToLoad(\"shop\", none, no credit)"}},
      {Type::FullScreenAdDismissed, "77:shop:1", {"FullScreenAdDismissed(\"shop\", none, credit)"}},
      {Type::FullScreenAdDismissed, "77:shop:0", {"FullScreenAdDismissed(\"shop\", none, no credit)"}},
      {Type::FullScreenAdDismissed, "77:shop", {}},
      {Type::FullScreenAdLoaded, "77:shop", {}},
  };
  sdk_->SetNextHashCode(77);
  const auto placement = NativeDynamicAdPlacement::Create("dap");
  Texts lines;
  // Pointers and names are matched by position, so the two lists have to change together.
  for (auto* event : {&placement->DAPIconLoaded, &placement->DAPIconDisplayed, &placement->DAPIconClicked,
                      &placement->DAPIconFailedToDisplay, &placement->DAPFailedMemoryThreshold,
                      &placement->FullScreenAdDisplayed, &placement->FullScreenAdClicked,
                      &placement->FullScreenAdFailedToDisplay, &placement->FullScreenAdFailedToLoad,
                      &placement->FullScreenAdLoaded, &placement->FullScreenAdDismissed}) {
    static const std::vector<std::string> names{
        "DAPIconLoaded", "DAPIconDisplayed", "DAPIconClicked", "DAPIconFailedToDisplay", "DAPFailedMemoryThreshold",
        "FullScreenAdDisplayed", "FullScreenAdClicked", "FullScreenAdFailedToDisplay", "FullScreenAdFailedToLoad",
        "FullScreenAdLoaded", "FullScreenAdDismissed"};
    // lines doubles as the counter: one name is pushed per event, so with two names already in it
    // the third event gets DAPIconClicked.
    const std::string name = names[lines.size()];
    lines.push_back(name);
    event->Subscribe([&lines, name](const DynamicAdPlacement* sender, const DAPEventArgs& args) {
      EXPECT_NE(sender, nullptr);
      lines.push_back(name + "(" + Show(args.SurfaceName) + ", " + Show(args.Stage) + ", " +
                      (args.DidReceiveCredit ? "credit" : "no credit") + (args.LoadedAdDetails ? ", details" : "") + ")");
    });
  }
  lines.clear();

  for (const auto& [type, text, events] : cases) {
    lines.clear();
    NativeDynamicAdPlacement::RaiseEventForNativeMessage(text, static_cast<std::int32_t>(type));
    EXPECT_EQ(lines, events) << text;
  }
  lines.clear();
  // Type 9 raises the loaded event and keeps the empty surface as an empty string. The type 1
  // message after it adds no line.
  NativeDynamicAdPlacement::RaiseEventForNativeJsonMessage(
      R"({"objectHashCode": "77", "surfaceName": "", "loadedAdDetails": {"Network": "n"}})", 9);
  NativeDynamicAdPlacement::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "77"})", 1);
  EXPECT_EQ(lines, Texts{"FullScreenAdLoaded(\"\", none, no credit, details)"});
  EXPECT_TRUE(console_.Texts().empty());

  // An empty text is reported as invalid. Hash 78 is a proper number without a wrapper, so both
  // message forms warn that the handle was not found.
  NativeDynamicAdPlacement::RaiseEventForNativeMessage("", 1);
  NativeDynamicAdPlacement::RaiseEventForNativeMessage("78:shop", 1);
  NativeDynamicAdPlacement::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "78"})", 9);
  EXPECT_EQ(console_.Texts(), (Texts{"[] NativeDynamicAdPlacement RaiseEventForNativeMessage has invalid message",
                                     "[] RaiseEventForNativeMessage() DAP handle not found.",
                                     "[] RaiseEventForNativeJsonMessage() DAP handle not found."}));
  placement->Dispose();
}

TEST_F(NativePlacementTest, APlacementSendsItsStoredRectangleOnShowAndIsMadeEvenWithoutASlot) {
  // The size goes to the SDK at creation; leaving it out sends -1, -1. An absent slot still
  // creates a view, with null as its name.
  const auto placement = NativeDynamicAdPlacement::Create("dap", 120, 80);
  auto unnamed = NativeDynamicAdPlacement::Create(std::nullopt);
  // Makes no SDK call of its own. The four numbers are kept and go out as the last arguments of
  // showDAPIcon.
  placement->SetPosition(10, 20, 30, 40);
  placement->Precache();
  placement->Show("home");
  placement->Hide();
  placement->Dispose();
  placement->Dispose();
  // Released without Dispose, so it warns about the leak and sends no destroyDAP.
  unnamed.reset();

  EXPECT_EQ(sdk_->CallTexts(), (Texts{"createDAPView(PlayerActivity, \"dap\", 120, 80)",
                                      "createDAPView(PlayerActivity, null, -1, -1)",
                                      "precacheDAP(DAPView#1)",
                                      "showDAPIcon(PlayerActivity, DAPView#1, \"home\", 10, 20, 30, 40)",
                                      "hideDAPIcon(DAPView#1)",
                                      "destroyDAP(DAPView#1)"}));
  EXPECT_EQ(console_.Texts(), (Texts{"[] show DAP icon surfaceName home, x 10 y 20 w 30 h 40",
                                     "[] Dispose() has not been called.  This DynamicAdPlacement object is leaking."}));
}

// The events of a loader as one line each: slot, error, line item, url and the items' payloads.
class LoaderLog {
 public:
  // The handlers capture this, so the log must stay at its address and alive while the loader can
  // raise events.
  explicit LoaderLog(NativeCustomContentLoader& loader) {
    loader.ContentLoaded.Subscribe([this](const CustomContentLoader*, const CustomContentLoader::ContentLoadedEventArgs& args) {
      std::string line = "ContentLoaded(" + Show(args.adSlotName) + ", " + Show(args.errorMessage);
      // An absent list gives no brackets and an empty one gives "[]", so the two cases can be told
      // apart.
      if (args.customContents) {
        line += ", [";
        for (const auto& item : *args.customContents) {
          line += Show(item->lineItemId) + " " + Show(item->slotName) + " " + Show(item->JSONPayloadString) + ";";
          items.push_back(item);
        }
        line += "]";
      }
      lines.push_back(line + ")");
    });
    loader.ContentFailedToLoad.Subscribe([this](const CustomContentLoader*, const CustomContentLoader::ContentLoadedEventArgs& args) {
      lines.push_back("ContentFailedToLoad(" + Show(args.adSlotName) + ", " + Show(args.errorMessage) + ")");
    });
    const auto click = [this](const char* name) {
      return [this, name](const CustomContentLoader*, const CustomContentLoader::ClickEventArgs& args) {
        lines.push_back(std::string(name) + "(" + Show(args.adSlotName) + ", " + Show(args.lineItemId) + ", " +
                        Show(args.urlString) + ", " + Show(args.errorMessage) + ")");
      };
    };
    loader.HandledClick.Subscribe(click("HandledClick"));
    loader.FailedHandleClick.Subscribe(click("FailedHandleClick"));
  }

  Texts lines;
  std::vector<std::shared_ptr<CustomContentBase>> items;
};

TEST_F(NativePlacementTest, BarMessagesRaiseTheirEventsWithEmptyArgumentsWhenPiecesAreMissing) {
  using Type = NativeCustomContentLoader::NativeMessageType;
  // An item is line item, slot and payload, split at colons. Base64 uses neither colons nor bars,
  // so the payload cannot disturb the splitting. The non-ASCII letter checks that its bytes come
  // back unchanged.
  const std::string item = "9:home:" + sys::ToBase64(std::string(R"({"title":"Zoë"})"));
  struct Case {
    Type type;
    std::string text;
    Texts events;
  };
  // ContentLoaded with only a hash gives absent values; with a slot but no item it gives an empty
  // list. An item with two pieces or a payload that is not Base64 suppresses the whole event. The
  // failure and click types are still raised when the piece count is wrong, but with absent
  // arguments: HandledClick takes four pieces, so a fifth empties it, and FailedHandleClick needs
  // five. Hash 6 has no loader and raises nothing.
  const std::vector<Case> cases{
      {Type::ContentLoaded, "5|home|" + item, {"ContentLoaded(\"home\", none, [\"9\" \"home\" \"{\"title\":\"Zoë\"}\";])"}},
      {Type::ContentLoaded, "5|home", {"ContentLoaded(\"home\", none, [])"}},
      {Type::ContentLoaded, "5", {"ContentLoaded(none, none)"}},
      {Type::ContentLoaded, "5|home|9:home", {}},
      {Type::ContentLoaded, "5|home|9:home:%%%", {}},
      {Type::ContentFailedToLoad, "5|home|no fill", {"ContentFailedToLoad(\"home\", \"no fill\")"}},
      {Type::ContentFailedToLoad, "5|home", {"ContentFailedToLoad(none, none)"}},
      {Type::HandledClick, "5|home|9|https://a", {"HandledClick(\"home\", \"9\", \"https://a\", none)"}},
      {Type::HandledClick, "5|home|9|https://a|x", {"HandledClick(none, none, none, none)"}},
      {Type::FailedHandleClick, "5|home|9|https://a|bad", {"FailedHandleClick(\"home\", \"9\", \"https://a\", \"bad\")"}},
      {Type::FailedHandleClick, "5|home|9|https://a", {"FailedHandleClick(none, none, none, none)"}},
      {Type::ContentLoaded, "6|home", {}},
  };
  sdk_->SetNextHashCode(5);
  const auto loader = NativeCustomContentLoader::Create();
  LoaderLog log(*loader);

  for (const auto& [type, text, events] : cases) {
    log.lines.clear();
    NativeCustomContentLoader::RaiseEventForNativeMessage(text, static_cast<std::int32_t>(type));
    EXPECT_EQ(log.lines, events) << text;
  }
  NativeCustomContentLoader::RaiseEventForNativeMessage("", 0);
  // The first line is the decoded payload, logged by the one row that delivers an item. The
  // malformed items and the unknown hash add no line.
  EXPECT_EQ(console_.Texts(), (Texts{"[] {\"title\":\"Zoë\"}", "[] CustomContentLoader RaiseEventForNativeMessage has invalid message"}));

  // lines is cleared for each row but items is not, so the item of the first row is still held
  // here.
  ASSERT_EQ(log.items.size(), 1U);
  sdk_->ClearCalls();
  auto& content = *log.items[0];
  content.TrackDisplayed();
  content.TrackClicked("u");
  content.TrackAndHandleClicked("u");
  content.TrackFailedToDisplay("m");
  // Neither way of disposing an item reaches the SDK; the final destroy call comes from the
  // loader.
  content.Dispose(false);
  content.Dispose();
  loader->Dispose();
  EXPECT_EQ(sdk_->CallTexts(), (Texts{"trackDisplayedCustomContent(\"9\")", "trackClickedCustomContent(\"9\", \"u\")",
                                      "trackAndHandleClickedCustomContent(\"9\", \"u\")",
                                      "trackFailedToDisplayCustomContent(\"9\", \"m\")",
                                      "destroyCustomContentLoader(CustomContentLoader#5)"}));
}

TEST_F(NativePlacementTest, ALoaderNamesItsSlotAtEachLoadAndOnlyDisposeTrueDestroysIt) {
  // No hash was set, so the first object gets 1, which the message "1|home" below relies on.
  const auto loader = NativeCustomContentLoader::Create();
  loader->loadCustomContent("home");
  EXPECT_EQ(loader->SlotName(), "home");
  // Sends nothing to the SDK and does not use up the disposal: the next Dispose still destroys the
  // loader, and the one after that does nothing.
  loader->Dispose(false);
  NativeCustomContentLoader::RaiseEventForNativeMessage("1|home", 0);
  loader->Dispose();
  loader->Dispose();

  EXPECT_EQ(sdk_->CallTexts(), (Texts{"createCustomContentLoader()",
                                      "loadCustomContent(PlayerActivity, CustomContentLoader#1, \"home\")",
                                      "destroyCustomContentLoader(CustomContentLoader#1)"}));
  EXPECT_TRUE(console_.Texts().empty());
}

}  // namespace
}  // namespace Qalvi::QADE
