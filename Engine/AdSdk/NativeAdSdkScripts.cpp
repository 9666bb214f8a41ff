#include "Engine/AdSdk/NativeAdSdkScripts.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "Base/Base64.h"
#include "Engine/AdSdk/NativeAdSdkStandIn.h"
#include "Engine/Host/Engine.h"
#include "Engine/Java/AndroidJavaException.h"

namespace stavo {
namespace {

using OrderedJson = nlohmann::ordered_json;
using Call = NativeAdSdkCall;

constexpr std::string_view kMediator = "helium";
constexpr std::string_view kCreativeType = "video";
constexpr std::string_view kAdClassPrefix = "com.qalvi.sdk.mobileads.ads.";

// Ad state kept on the ad objects themselves.
constexpr std::string_view kKind = "kind";
constexpr std::string_view kSlot = "slot";
// Holds "1" once a load has filled. Consume resets it to an empty text, which reads the same as a
// field that was never set.
constexpr std::string_view kLoaded = "loaded";
// Replaced on each fill and not cleared by a show, so the dismissal and credit messages can still
// name the impression after the ad is consumed.
constexpr std::string_view kImpression = "impressionId";
constexpr std::string_view kSurface = "surface";
constexpr std::string_view kPlace = "place";
// Holds "1" from a filled showBannerAd until hide or destroyBannerAd. setBannerAdPosition reads it
// to decide whether the banner on the screen has to move as well.
constexpr std::string_view kShown = "shown";

// A missing argument yields a shared empty value instead of reading out of range. Otherwise the
// reference points into the recorded call, so it must not be kept beyond the script's run.
const JavaValue& Arg(const Call& call, std::size_t index) {
  static const JavaValue none;
  return index < call.args.size() ? call.args[index] : none;
}

// Gives an empty text when the argument is missing or holds another type, so a script cannot tell
// those cases from a real empty text.
std::string TextArg(const Call& call, std::size_t index) {
  const auto* text = std::get_if<std::string>(&Arg(call, index));
  return text ? *text : std::string();
}

// Falls back to 0 for a missing or non-integer argument, as TextArg falls back to an empty text.
std::int32_t IntArg(const Call& call, std::size_t index) {
  const auto* number = std::get_if<std::int32_t>(&Arg(call, index));
  return number ? *number : 0;
}

// Android's density-independent pixels: 160 to the inch. A screen of unknown density (a desktop
// without display facts) gets one pixel per dp, as a real device never reports none.
std::int32_t DpToPixels(std::int32_t dp) {
  const float dpi = Engine::Exists() ? Engine::Current().GetScreen().dpi : 0.0F;
  // At 320 dpi the density is 2, so 50 dp become 100 pixels. At 240 dpi it is 1.5, and 33 dp give
  // 49.5, which the added half lifts to 50 before the cast cuts off the fraction.
  const double density = (dpi > 0 ? dpi : 160.0F) / 160.0;
  return static_cast<std::int32_t>(dp * density + 0.5);
}

// The events name their ad by this decimal text. A value that holds no object gives "0".
std::string HashText(const JavaValue& ad) { return std::to_string(NativeAdSdkStandIn::HashOf(ad)); }

bool IsLoaded(const JavaValue& ad) { return NativeAdSdkStandIn::AdField(ad, kLoaded) == "1"; }

// The ids here are numbers and the keys start with capitals, while ImpressionDetails writes its
// ids as texts under lower-case keys. The two shapes are not interchangeable.
OrderedJson LoadedAdDetails(const JavaValue& ad) {
  return {{"SlotName", NativeAdSdkStandIn::AdField(ad, kSlot)},
          {"SlotType", NativeAdSdkStandIn::AdField(ad, kKind)},
          {"CreativeType", kCreativeType},
          {"LineItemId", 1},
          {"CreativeId", 1},
          {"ProviderId", "stand-in"},
          {"Network", "stand-in"},
          {"AdGroupId", "stand-in-group"},
          {"AdUnitId", "stand-in-unit"},
          {"Revenue", 0.01},
          {"CurrencyType", "USD"}};
}

// An ad event in the JSON form; `members` are added after the hash.
std::string AdJson(const JavaValue& ad, OrderedJson members = OrderedJson::object()) {
  // The ordered JSON type keeps insertion order, so the hash comes first. A member with the same
  // key would overwrite it, because update replaces existing values.
  OrderedJson message{{"objectHashCode", HashText(ad)}};
  message.update(members);
  return message.dump();
}

// Joins the fields with colons and keeps empty ones: "7" and "" give "7:". The separator depends
// on whether text has been written yet, so the first field must not be empty; callers pass the
// hash there.
std::string Colon(std::initializer_list<std::string> fields) {
  std::string text;
  for (const auto& field : fields) text += (text.empty() ? "" : ":") + field;
  return text;
}

// create…(activity, slot, …): a new ad object of `kind` for the slot at argument `slotIndex`.
NativeAdSdkStandIn::Script CreateAd(std::string kind, std::string javaClass, std::size_t slotIndex) {
  return [kind = std::move(kind), javaClass = std::move(javaClass), slotIndex](NativeAdSdkStandIn& sdk,
                                                                              const Call& call) -> JavaValue {
    JavaValue ad = sdk.MakeObject(std::string(kAdClassPrefix) + javaClass);
    NativeAdSdkStandIn::SetAdField(ad, kKind, kind);
    // Index 0 means that the create call carries no slot, as argument 0 is the activity. The
    // custom content loader uses this and is given its slot with the load call instead.
    NativeAdSdkStandIn::SetAdField(ad, kSlot, slotIndex == 0 ? std::string() : TextArg(call, slotIndex));
    return ad;
  };
}

// A load of the ad at argument 0: on fill it becomes loaded with a fresh impression and `loaded` is
// posted after the fill delay; otherwise `failed`.
using MessageFor = std::function<std::pair<std::string, std::string>(const JavaValue& ad)>;
NativeAdSdkStandIn::Script Load(MessageFor loaded, MessageFor failed) {
  return [loaded = std::move(loaded), failed = std::move(failed)](NativeAdSdkStandIn& sdk,
                                                                  const Call& call) -> JavaValue {
    const JavaValue& ad = Arg(call, 0);
    if (!sdk.GetSettings().fill) {
      // A failed load touches no field, so an ad that was already loaded stays loaded, and no
      // impression number is used up.
      auto [method, text] = failed(ad);
      sdk.Post(std::move(method), std::move(text), sdk.GetSettings().fillDelaySeconds);
      return {};
    }
    // The flag is set inside the call, not when the message arrives. With a fill delay of one
    // second, the availability query already answers true during that second.
    NativeAdSdkStandIn::SetAdField(ad, kLoaded, "1");
    // The impression must be stored before the message is built, because the rewarded ad's loaded
    // message reads it back from the ad.
    NativeAdSdkStandIn::SetAdField(ad, kImpression, sdk.NextImpressionId());
    auto [method, text] = loaded(ad);
    sdk.Post(std::move(method), std::move(text), sdk.GetSettings().fillDelaySeconds);
    return {};
  };
}

// Only looks at the flag, so asking does not use the ad up. Expects the ad at argument 0.
NativeAdSdkStandIn::Script LoadedFlag() {
  return [](NativeAdSdkStandIn&, const Call& call) -> JavaValue { return IsLoaded(Arg(call, 0)); };
}

// Reads the ad's fields as they are now, so the impression has to be set before this is called.
// Callers dump the result at once, which keeps it fixed when the ad later gets a new impression.
OrderedJson ImpressionDetails(const JavaValue& ad) {
  return {{"impressionId", NativeAdSdkStandIn::AdField(ad, kImpression)},
          {"slotName", NativeAdSdkStandIn::AdField(ad, kSlot)},
          {"slotType", NativeAdSdkStandIn::AdField(ad, kKind)},
          {"creativeType", kCreativeType},
          {"lineItemId", "1"},
          {"creativeId", "1"},
          {"providerId", "stand-in"},
          {"network", "stand-in"},
          {"attemptDate", nullptr},
          {"adGroupId", "stand-in-group"}};
}

// A full-screen show: a loaded ad is consumed and becomes the last full-screen impression.
bool Consume(NativeAdSdkStandIn& sdk, const JavaValue& ad, const std::string& surface) {
  // Returning before any change means that a refused show leaves the ad's state and the last
  // impression details as they were.
  if (!IsLoaded(ad)) return false;
  // Clearing the flag makes one load good for one show: a second show fails until the ad is loaded
  // again.
  NativeAdSdkStandIn::SetAdField(ad, kLoaded, "");
  NativeAdSdkStandIn::SetAdField(ad, kSurface, surface);
  // Replaces whatever script that query had with a fixed text, which stays the answer until the
  // next full-screen show.
  sdk.Answer("getLastFullScreenImpressionDetails", ImpressionDetails(ad).dump());
  return true;
}

// What a full-screen ad sends when it closes, `delaySeconds` after the next frame.
using Dismissal = std::function<void(NativeAdSdkStandIn& sdk, double delaySeconds)>;

// A full-screen ad plays until it is closed: on the screen by the player once its close delay has
// passed, or by itself after the delay when nothing is drawn.
void Play(NativeAdSdkStandIn& sdk, const JavaValue& ad, Dismissal dismissal) {
  const double closeDelay = sdk.GetSettings().closeDelaySeconds;
  NativeAdSdkStandIn::IFullScreenAdScreen* screen = sdk.FullScreenAdScreen();
  if (screen == nullptr) {
    // With no screen the wait is left to the message queue: the dismissal runs now and posts its
    // messages with the close delay.
    dismissal(sdk, closeDelay);
    return;
  }
  // Here the screen receives the delay and does the waiting. The dismissal then runs on closing
  // with a delay of 0, so the wait is not counted twice.
  screen->Show(NativeAdSdkStandIn::HashOf(ad), NativeAdSdkStandIn::AdField(ad, kKind), closeDelay,
               [weak = sdk.weak_from_this(), dismissal = std::move(dismissal)] {
                 if (const auto alive = weak.lock()) dismissal(*alive, 0);
               });
}

void InstallSession(NativeAdSdkStandIn& sdk) {
  // Both messages go out with no added delay, the session's first. The state is set before them,
  // so isStarted is already true when they arrive.
  sdk.OnCall("start", [](NativeAdSdkStandIn& self, const Call&) -> JavaValue {
    self.SetStarted(true);
    self.Post("OnSessionStartSuccess", std::string(kMediator) + ":session started");
    self.Post("OnMediatorSdkInitializationFinished", std::string(kMediator) + ":ok");
    return {};
  });
  sdk.OnCall("isStarted", [](NativeAdSdkStandIn& self, const Call&) -> JavaValue { return self.Started(); });
  sdk.OnCall("pause", [](NativeAdSdkStandIn& self, const Call&) -> JavaValue {
    self.SetPaused(true);
    return {};
  });
  sdk.OnCall("resume", [](NativeAdSdkStandIn& self, const Call&) -> JavaValue {
    self.SetPaused(false);
    return {};
  });
  sdk.OnCall("isPaused", [](NativeAdSdkStandIn& self, const Call&) -> JavaValue { return self.Paused(); });
  // The explicit std::string makes the value hold text. Depending on the language rules in force,
  // a bare literal given to a variant that also has a bool may turn into true.
  sdk.Answer("version", std::string("13.0.0"));
  sdk.OnCall("retrieveAuthSession", [](NativeAdSdkStandIn& self, const Call&) -> JavaValue {
    // The session is looked up at the time of the call, so SetAuthSession affects later requests
    // but not a message already posted.
    if (self.AuthToken()) {
      self.Post("OnAuthSessionFetchSuccess", *self.AuthToken());
    } else {
      self.Post("OnAuthSessionFetchFailure", self.AuthError());
    }
    return {};
  });
  sdk.Answer("getAnonymousQid", std::string("stand-in-anonymous-qid"));
  // Each call makes a new object and so takes the next hash code, which shifts the codes of ads
  // created afterwards.
  sdk.OnCall("setQadeAppLoadId", [](NativeAdSdkStandIn& self, const Call&) -> JavaValue {
    return self.MakeObject("com.qalvi.sdk.mobileads.stavo.AppLoad");
  });
}

void InstallQueries(NativeAdSdkStandIn& sdk) {
  sdk.Answer("getPrivacyPolicy",
             OrderedJson{{"gdprConsent", false}, {"isSubjectToGDPR", false}, {"ccpaConsent", true}, {"timestamp", 0}}.dump());
  sdk.Answer("getAdsNetworkInfo", OrderedJson{{"mediator", kMediator},
                                       {"initializationDuration", "0"},
                                       {"networks", "stand-in:1.0"},
                                       {"ulmAssignments", ""}}
                                      .dump());
  sdk.Answer("showMediationDebugger", true);
  // The size is read on each call, so it follows the current screen, and it is 0 when no engine
  // exists.
  sdk.OnCall("getNativeScreenHeight", [](NativeAdSdkStandIn&, const Call&) -> JavaValue {
    return static_cast<std::int32_t>(Engine::Exists() ? Engine::Current().GetScreen().height : 0);
  });
  sdk.OnCall("getNativeScreenWidth", [](NativeAdSdkStandIn&, const Call&) -> JavaValue {
    return static_cast<std::int32_t>(Engine::Exists() ? Engine::Current().GetScreen().width : 0);
  });
  // The width is argument 1 and the height argument 2. At 320 dpi, 320 by 50 dp give
  // {"Width":640,"Height":100}.
  sdk.OnCall("convertAdWidthAndHeightInDpToPixels", [](NativeAdSdkStandIn&, const Call& call) -> JavaValue {
    return OrderedJson{{"Width", DpToPixels(IntArg(call, 1))}, {"Height", DpToPixels(IntArg(call, 2))}}.dump();
  });
}

// The banner's place, kept on the banner as "x0,y0,x1,y1".
void SetPlace(const JavaValue& banner, const PixelRect& place) {
  // The four numbers are packed into one text because AdField hands back only texts. Place must
  // read them in this same order.
  NativeAdSdkStandIn::SetAdField(banner, kPlace,
                                 std::to_string(place.x0) + "," + std::to_string(place.y0) + "," +
                                     std::to_string(place.x1) + "," + std::to_string(place.y1));
}

PixelRect Place(const JavaValue& banner) {
  PixelRect place;
  // The %d conversions require the rectangle's members to be ints. sscanf leaves a member it finds
  // no number for at its initial value.
  std::sscanf(NativeAdSdkStandIn::AdField(banner, kPlace).c_str(), "%d,%d,%d,%d", &place.x0, &place.y0, &place.x1,
              &place.y1);
  return place;
}

void InstallBanner(NativeAdSdkStandIn& sdk) {
  // createBannerView(activity, slot, x, y, width, height): the place in pixels from the top left, the
  // size in dp.
  sdk.OnCall("createBannerView", [create = CreateAd("banner", "BannerView", 1)](NativeAdSdkStandIn& self,
                                                                               const Call& call) -> JavaValue {
    JavaValue banner = create(self, call);
    const int x = IntArg(call, 2);
    const int y = IntArg(call, 3);
    // Only the size is converted. At 320 dpi, x 10, y 20, width 320 and height 50 are stored as
    // "10,20,650,120".
    SetPlace(banner, {x, y, x + DpToPixels(IntArg(call, 4)), y + DpToPixels(IntArg(call, 5))});
    return banner;
  });
  // setBannerAdPosition(activity, banner, x, y, width, height)
  sdk.OnCall("setBannerAdPosition", [](NativeAdSdkStandIn& self, const Call& call) -> JavaValue {
    const JavaValue& banner = Arg(call, 1);
    const int x = IntArg(call, 2);
    const int y = IntArg(call, 3);
    // Unlike in createBannerView, width and height are taken as pixels: 10, 20, 320 and 50 give
    // "10,20,330,70" at any density.
    SetPlace(banner, {x, y, x + IntArg(call, 4), y + IntArg(call, 5)});
    // A banner that is not showing only has its new place stored, and showBannerAd picks it up
    // later. Calling Show here regardless would reveal a hidden banner.
    if (auto* screen = self.BannerScreen(); screen && NativeAdSdkStandIn::AdField(banner, kShown) == "1") {
      screen->Show(NativeAdSdkStandIn::HashOf(banner), Place(banner));
    }
    return {};
  });
  sdk.OnCall("showBannerAd", [](NativeAdSdkStandIn& self, const Call& call) -> JavaValue {
    const JavaValue& banner = Arg(call, 0);
    // Showing a banner is also its load, so the fill setting is decided here and no loaded flag is
    // needed. Without fill, the shown flag and the impression stay as they were.
    if (!self.GetSettings().fill) {
      self.Post("OnBannerAdFailedToDisplay", AdJson(banner, {{"surfaceName", ""}}), self.GetSettings().fillDelaySeconds);
      return {};
    }
    NativeAdSdkStandIn::SetAdField(banner, kImpression, self.NextImpressionId());
    NativeAdSdkStandIn::SetAdField(banner, kShown, "1");
    // The place appears on the screen within the call, while the loaded and displayed messages
    // wait for the fill delay.
    if (auto* screen = self.BannerScreen()) screen->Show(NativeAdSdkStandIn::HashOf(banner), Place(banner));
    // Both messages carry the same delay, with the loaded one posted first.
    self.Post("OnBannerAdLoaded", AdJson(banner, {{"loadedAdDetails", LoadedAdDetails(banner)}}),
              self.GetSettings().fillDelaySeconds);
    self.Post("OnBannerAdDisplayed", AdJson(banner, {{"surfaceName", ""}}), self.GetSettings().fillDelaySeconds);
    self.Answer("getLastBannerImpressionDetails", ImpressionDetails(banner).dump());
    return {};
  });
  // Serves both hide and destroyBannerAd. The object keeps its slot and place, so a later
  // showBannerAd can bring it back where it was.
  const auto hide = [](NativeAdSdkStandIn& self, const Call& call) -> JavaValue {
    const JavaValue& banner = Arg(call, 0);
    NativeAdSdkStandIn::SetAdField(banner, kShown, "");
    if (auto* screen = self.BannerScreen()) screen->Hide(NativeAdSdkStandIn::HashOf(banner));
    return {};
  };
  sdk.OnCall("hide", hide);
  sdk.OnCall("destroyBannerAd", hide);
}

void InstallDynamicAdPlacement(NativeAdSdkStandIn& sdk) {
  sdk.OnCall("createDAPView", CreateAd("dap", "DAPView", 1));
  sdk.OnCall("precacheDAP", Load([](const JavaValue& dap) { return std::pair{"OnDapIconLoaded", Colon({HashText(dap), ""})}; },
                                 [](const JavaValue& dap) {
                                   return std::pair{"OnFullScreenAdFailedToLoad", Colon({HashText(dap), ""})};
                                 }));
  // Showing the icon checks the loaded flag but does not clear it, so one load allows repeated
  // shows. The ad is argument 1 here, while precacheDAP takes it at argument 0.
  sdk.OnCall("showDAPIcon", [](NativeAdSdkStandIn& self, const Call& call) -> JavaValue {
    const JavaValue& dap = Arg(call, 1);
    self.Post(IsLoaded(dap) ? "OnDAPIconDisplayed" : "OnDAPIconFailedToDisplay", Colon({HashText(dap), TextArg(call, 2)}));
    return {};
  });
}

void InstallInterstitialAndPrestitial(NativeAdSdkStandIn& sdk) {
  sdk.OnCall("createInterstitialAd", CreateAd("interstitial", "InterstitialAd", 1));
  sdk.OnCall("precacheInterstitialAd",
             Load(
                 [](const JavaValue& ad) {
                   return std::pair{"OnInterstitialAdLoaded",
                                    AdJson(ad, {{"adCreativeType", kCreativeType}, {"loadedAdDetails", LoadedAdDetails(ad)}})};
                 },
                 [](const JavaValue& ad) { return std::pair{"OnInterstitialAdFailedToLoad", AdJson(ad)}; }));
  sdk.OnCall("isInterstitialAdAvailable", LoadedFlag());
  sdk.OnCall("showInterstitialAd", [](NativeAdSdkStandIn& self, const Call& call) -> JavaValue {
    const JavaValue& ad = Arg(call, 0);
    const OrderedJson surface{{"surfaceName", TextArg(call, 1)}};
    if (!Consume(self, ad, TextArg(call, 1))) {
      self.Post("OnInterstitialAdFailedToDisplay", AdJson(ad, surface));
      return {};
    }
    // Posted before Play, so that the displayed message is queued ahead of the dismissal even when
    // the close delay is 0.
    self.Post("OnInterstitialAdDisplayed", AdJson(ad, surface));
    // The message is built now and captured as text. `ad` refers into the recorded call, which may
    // have moved or been cleared by the time the player closes the ad.
    Play(self, ad, [message = AdJson(ad, surface)](NativeAdSdkStandIn& sdk, double delay) {
      sdk.Post("OnInterstitialAdDismissed", message, delay);
    });
    return {};
  });
  sdk.OnCall("getAdCreativeType", [](NativeAdSdkStandIn&, const Call& call) -> JavaValue {
    // Once the ad has been shown its flag is cleared, so the creative type is empty again until
    // the next load.
    if (!IsLoaded(Arg(call, 0))) return {};
    return std::string(kCreativeType);
  });

  sdk.OnCall("createPrestitialAd", CreateAd("prestitial", "PrestitialAd", 1));
  sdk.OnCall("precachePrestitialAd",
             Load([](const JavaValue& ad) { return std::pair{"OnPrestitialAdLoaded", AdJson(ad, {{"adCreativeType", kCreativeType}})}; },
                  [](const JavaValue& ad) { return std::pair{"OnPrestitialAdFailedToLoad", AdJson(ad)}; }));
  sdk.OnCall("isPrestitialAdAvailable", LoadedFlag());
  sdk.OnCall("showIfAvailable", [](NativeAdSdkStandIn& self, const Call& call) -> JavaValue {
    const JavaValue& ad = Arg(call, 0);
    // An unavailable prestitial is skipped without a message, unlike the interstitial and the
    // rewarded ad, which report a failure to display.
    if (!Consume(self, ad, "")) return {};
    self.Post("OnPrestitialAdDisplayed", AdJson(ad));
    Play(self, ad, [message = AdJson(ad)](NativeAdSdkStandIn& sdk, double delay) {
      sdk.Post("OnPrestitialAdDismissed", message, delay);
    });
    return {};
  });
}

void InstallRewarded(NativeAdSdkStandIn& sdk) {
  sdk.OnCall("createRewardedAd", CreateAd("rewarded", "RewardedAd", 1));
  sdk.OnCall("precacheRewardedAd", Load(
                                       [](const JavaValue& ad) {
                                         return std::pair{"OnRewardedAdLoaded",
                                                          AdJson(ad, {{"impressionId", NativeAdSdkStandIn::AdField(ad, kImpression)},
                                                                      {"surfaceName", ""},
                                                                      {"adCreativeType", kCreativeType},
                                                                      {"loadedAdDetails", LoadedAdDetails(ad)},
                                                                      {"stage", ""}})};
                                       },
                                       [](const JavaValue& ad) { return std::pair{"OnRewardedAdFailedToLoad", HashText(ad)}; }));
  sdk.OnCall("isRewardedAdAvailable", LoadedFlag());
  // showRewardedAd(ad, activity, surface): every view watched to its end earns the reward.
  sdk.OnCall("showRewardedAd", [](NativeAdSdkStandIn& self, const Call& call) -> JavaValue {
    const JavaValue& ad = Arg(call, 0);
    const std::string surface = TextArg(call, 2);
    const std::string impression = NativeAdSdkStandIn::AdField(ad, kImpression);
    if (!Consume(self, ad, surface)) {
      // An ad shown before still has its old impression, so a second show without a load reports
      // that one. For an ad never loaded the last field is empty, as in "3:shop:".
      self.Post("OnRewardedAdFailedToDisplay", Colon({HashText(ad), surface, impression}));
      return {};
    }
    self.Post("OnRewardedAdDisplayed", Colon({HashText(ad), surface, impression}));
    // Has one field more than the displayed text: hash 3, surface "shop" and impression "imp-2"
    // give "3:shop:imp-2" there and "3:1:shop:imp-2" here.
    const std::string dismissed = Colon({HashText(ad), "1", surface, impression});
    const std::string credit = OrderedJson{{"impressionId", impression},
                                    {"slotName", NativeAdSdkStandIn::AdField(ad, kSlot)},
                                    {"surfaceName", surface},
                                    {"providerPayload", "stand-in-payload"},
                                    {"providerPayloadSignature", "stand-in-payload-signature"},
                                    {"rewardClaim", "stand-in-claim"},
                                    {"rewardClaimSignature", "stand-in-claim-signature"}}
                                   .dump();
    // Both texts are copied into the closure because it may run long after this script has
    // returned. The dismissal is posted before the credit, with the same delay.
    Play(self, ad, [dismissed, credit](NativeAdSdkStandIn& sdk, double delay) {
      sdk.Post("OnRewardedAdDismissed", dismissed, delay);
      sdk.Post("OnCreditAvailable", credit, delay);
    });
    return {};
  });
  // validateCredit(activity, impressionId)
  sdk.OnCall("validateCredit", [](NativeAdSdkStandIn& self, const Call& call) -> JavaValue {
    const std::string impression = TextArg(call, 1);
    // The outcome depends only on the configured failure. The impression id is echoed back and not
    // compared with the ads shown, so repeated validations answer alike.
    if (const auto& failure = self.ValidationFailure()) {
      self.Post("OnValidationFailure",
                OrderedJson{{"impressionId", impression}, {"errorCode", failure->first}, {"errorMsg", failure->second}}.dump());
      return {};
    }
    self.Post("OnValidationSuccess",
              OrderedJson{{"impressionId", impression},
                   {"reward",
                    {{"type", "coins"}, {"value", "1"}, {"validity", "stand-in"}, {"validitySignature", "stand-in-signature"}}}}
                  .dump());
    return {};
  });
}

// A custom-content item: lineItemId:slotName:payload, the payload the item's JSON in Base64.
void InstallCustomContent(NativeAdSdkStandIn& sdk) {
  sdk.OnCall("createCustomContentLoader", CreateAd("customContent", "CustomContentLoader", 0));
  // loadCustomContent(activity, loader, slot)
  sdk.OnCall("loadCustomContent", [](NativeAdSdkStandIn& self, const Call& call) -> JavaValue {
    const JavaValue& loader = Arg(call, 1);
    const std::string slot = TextArg(call, 2);
    // Loading content leaves the loader unmarked: no loaded flag and no impression are set, and
    // the slot is used only in the message.
    if (!self.GetSettings().fill) {
      self.Post("OnCustomContentFailedToLoad", HashText(loader) + "|" + slot + "|no fill",
                self.GetSettings().fillDelaySeconds);
      return {};
    }
    // Base64 keeps the JSON's own colons out of the item, whose fields are split by colons. For
    // hash 4 and slot "news" the message starts "4|news|1:news:".
    const std::string item = "1:" + slot + ":" + sys::ToBase64(OrderedJson{{"title", "Stand-in content"}}.dump());
    self.Post("OnCustomContentLoaded", HashText(loader) + "|" + slot + "|" + item, self.GetSettings().fillDelaySeconds);
    return {};
  });
}

// ULM attributes live on the ULM context object; the player id of the last user context written is the
// SDK's player.
void InstallConfigObjects(NativeAdSdkStandIn& sdk) {
  // The prefix keeps attribute names apart from the object's other fields. All three attribute
  // scripts must build the name through this function to meet the same field.
  const auto attributeField = [](const Call& call) { return "attribute:" + TextArg(call, 0); };
  sdk.OnInstanceCall("addAttribute", [attributeField](JavaInstance& ulm, const Call& call) -> JavaValue {
    // A value that is missing or not text is stored as an empty text, and the key then counts as
    // existing.
    ulm.Members().SetField(attributeField(call), TextArg(call, 1));
    return {};
  });
  sdk.OnInstanceCall("removeAttribute", [attributeField](JavaInstance& ulm, const Call& call) -> JavaValue {
    // The field is overwritten with an empty value, not erased, which is why keyExists has to
    // check for that value too.
    ulm.Members().SetField(attributeField(call), std::monostate{});
    return {};
  });
  sdk.OnInstanceCall("keyExists", [attributeField](JavaInstance& ulm, const Call& call) -> JavaValue {
    // Reading a field that was never written raises the Java exception, so absence shows up in two
    // ways: an exception, or the empty value removeAttribute leaves.
    try {
      return !std::holds_alternative<std::monostate>(ulm.Members().Read(attributeField(call)));
    } catch (const AndroidJavaException&) {
      return false;
    }
  });
  sdk.OnInstanceCall("setPlayerId", [&sdk](JavaInstance&, const Call& call) -> JavaValue {
    sdk.Answer("getPlayerId", Arg(call, 0));
    return {};
  });
}

}  // namespace

void InstallNativeAdSdkScripts(NativeAdSdkStandIn& sdk) {
  InstallSession(sdk);
  InstallQueries(sdk);
  InstallBanner(sdk);
  InstallDynamicAdPlacement(sdk);
  InstallInterstitialAndPrestitial(sdk);
  InstallRewarded(sdk);
  InstallCustomContent(sdk);
  InstallConfigObjects(sdk);
}

}  // namespace stavo
