#pragma once
// The engine-side ad engine's platform helper class, com.qalvi.sdk.mobileads.stavo.StavoQadeStavoHelper,
// as this machine runs it: registered in a Java bridge registry, answering from this machine's facts
// and drawing creatives, containers and dialogs as peers that it answers for by messages to the object
// "StavoQadeAdsObject" (posted to the running engine's native-message queue, so they arrive in frame
// phase 4 of a later frame, never inside the call). Each message is a JSON object whose "hashCode" is
// the peer's hash code.
//   "initialize"(activity)                     nothing
//   "getDeviceInfo"(activity)                  a JSON object text with the device's 15 native facts
//   "getPendingCredits"(activity)              null, or the JSON text a test scripted
//   "createMraidCreativeAdapter", "createImageCreativeAdapter"(activity, line-item JSON, placement)
//                                              a new creative peer (null when asked for)
//   "loadAdCreativeAdapter"(activity, peer)    loaded, once per peer (failed or silent when scripted)
//   "showAdCreativeAdapter"(peer, container)   in the window, the creative's placeholder in the container
//   "onAdVisibleCreativeAdapter"(peer)         in the window, a banner creative's (placement "Banner")
//                                              placeholder; "onAdHiddenCreativeAdapter" and
//                                              "destroyAdCreativeAdapter" take it away
//   "isCloseAllowedUpdateCreativeAdapter"(peer, bool)   once closing is allowed: a rewarded creative
//                                              (line-item "type" "Rewarded") credits its reward, once;
//                                              then in the window the placeholder's close control is
//                                              enabled, and headless the player closes the container
//   "requestCloseCreativeAdapter"(peer)        the creative's own close request
//   "createInterstitialAdContainer"(activity)  a new container peer (null when asked for), then created
//                                              and visible (silent when scripted)
//   "closeAdContainer"(peer)                   destroyed, and the placeholder taken away; once per peer
//   "createConfirmationDialog"(activity, message, positive, negative)   a new dialog peer (null when asked)
//   "showConfirmationDialog"(peer)             one button message, the positive one unless scripted
//   "isAdTranslucentCreativeAdapterMethod"(peer)   false
//   the other creative calls, "dismissConfirmationDialog" and the two progress-dialog calls
//                                              nothing; destroy and close may repeat
// Peers have distinct hash codes counting up from 1 (unless a test asks for a shared one). Every call
// is recorded with its arguments; tests script the answers, post any message about any peer, ask for
// a Java exception, or install the stand-in unbound (the class is then missing, as from an SDK without
// it). The advertising and Android ids are read from this machine once and then kept in the
// stand-in's own state file in the engine's persistent-data folder, so that they stay the same from
// run to run.
//
// Main thread only, as the bridge's calls are.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/AdSdk/NativeAdSdkCall.h"
#include "Engine/Java/JavaValue.h"

namespace stavo {

class JavaRegistry;

struct NativePlatformHelperSettings {
  // When false, Install leaves the class out of the registry.
  bool bound = true;
};

class NativePlatformHelperStandIn {
 public:
  using Settings = NativePlatformHelperSettings;
  static constexpr std::string_view kClassName = "com.qalvi.sdk.mobileads.stavo.StavoQadeStavoHelper";
  static constexpr std::string_view kReceiverObjectName = "StavoQadeAdsObject";
  // In the engine's persistent-data folder.
  static constexpr std::string_view kStateFileName = "StavoQadeStavoHelper.json";
  // The simple class names of the peers, as the call texts show them ("MraidCreativeAdapter#3").
  static constexpr std::string_view kMraidPeer = "MraidCreativeAdapter";
  static constexpr std::string_view kImagePeer = "ImageCreativeAdapter";
  static constexpr std::string_view kContainerPeer = "InterstitialAdContainer";
  static constexpr std::string_view kDialogPeer = "ConfirmationDialog";

  // Where the creatives shown in containers would be drawn: a placeholder over everything named by a
  // label ("rich interstitial"), with a close control the player can use while the creative allows
  // closing. Each use of it runs `closeRequested` on the main thread; the placeholder stays until it
  // is removed. Banner creatives, which have no container, are drawn at the bottom of the screen
  // with their label ("rich banner") while visible.
  class ICreativeScreen {
   public:
    virtual ~ICreativeScreen() = default;
    virtual void ShowCreative(std::int32_t container, const std::string& label,
                              std::function<void()> closeRequested) = 0;
    virtual void SetCloseAllowed(std::int32_t container, bool allowed) = 0;
    virtual void RemoveCreative(std::int32_t container) = 0;
    virtual void ShowBanner(std::int32_t creative, const std::string& label) = 0;
    virtual void RemoveBanner(std::int32_t creative) = 0;
  };

  enum class LoadAnswer { Loaded, Failed, Silent };
  enum class DialogAnswer { Positive, Negative, Silent };
  enum class HashForm { Number, DecimalText };

  // Registers the class in `registry` (replacing an earlier one, or removing it when unbound); the
  // class keeps the stand-in alive.
  static std::shared_ptr<NativePlatformHelperStandIn> Install(JavaRegistry& registry, Settings settings = {});

  NativePlatformHelperStandIn(const NativePlatformHelperStandIn&) = delete;
  NativePlatformHelperStandIn& operator=(const NativePlatformHelperStandIn&) = delete;

  // --- the call log
  // The calls in order, in the text form of NativeAdSdkCall ("getDeviceInfo(PlayerActivity)").
  std::vector<std::string> CallTexts() const;
  // The calls of `method`, in order.
  std::vector<std::string> CallTextsOf(std::string_view method) const;
  void ClearCalls() { calls_.clear(); }

  // --- the peers made so far: hash code and simple class name, in order
  struct Peer {
    std::int32_t hash = 0;
    std::string kind;
  };
  const std::vector<Peer>& Peers() const { return peers_; }
  // The hash code of the latest peer of `kind`; 0 without one.
  std::int32_t LastPeer(std::string_view kind) const;

  // --- scripting
  // "getDeviceInfo" answers this (a text, or none for null) instead of the machine's facts.
  void ScriptDeviceInfo(JavaValue answer) { deviceInfoAnswer_ = std::move(answer); }
  // "getPendingCredits" answers this; null until scripted.
  void ScriptPendingCredits(JavaValue answer) { pendingCreditsAnswer_ = std::move(answer); }
  // The next call of `method` raises the Java exception `javaExceptionText`; then it answers again.
  void ThrowOnNextCall(std::string method, std::string javaExceptionText);
  // The next call of the create method `method` answers null: no peer.
  void AnswerNullOnNextCreate(std::string method) { nullCreates_.push_back(std::move(method)); }
  // The next peer made gets this hash code, whatever other peers have.
  void SetNextHashCode(std::int32_t hash) { nextHashOverride_ = hash; }
  // How later loads answer; `failedMessage` goes with a failure.
  void ScriptLoadAnswer(LoadAnswer answer, std::string failedMessage = {});
  // Whether later containers report their creation and visibility (they do unless told otherwise).
  void SetContainersAnswer(bool answer) { containersAnswer_ = answer; }
  // Which button later shown dialogs answer with.
  void ScriptDialogAnswer(DialogAnswer answer) { dialogAnswer_ = answer; }
  // Whether a rewarded creative credits its reward once it allows closing (it does unless told otherwise).
  void SetRewardsWhenClosable(bool rewards) { rewardsWhenClosable_ = rewards; }
  // Whether, without a creative screen, the player closes a shown creative's container once the
  // creative allows closing (they do unless told otherwise).
  void SetClosesWhenAllowed(bool closes) { closesWhenAllowed_ = closes; }
  // Without one (the default, and headless) shown creatives are not drawn.
  void SetCreativeScreen(std::shared_ptr<ICreativeScreen> screen) { creativeScreen_ = std::move(screen); }

  // --- messages
  // `message` about `peer` in a later frame: {"hashCode": peer} with the members of the JSON object
  // text `members` after it.
  void PostAbout(std::string message, std::int32_t peer, std::string_view members = "{}",
                 HashForm form = HashForm::Number, double delaySeconds = 0);
  // `message` with exactly this text, in a later frame.
  void PostText(std::string message, std::string text, double delaySeconds = 0);
  // The player's wish to close the container, as its close control or the back key tells it.
  void RequestUserClose(std::int32_t container);

  // The machine's facts as "getDeviceInfo" answers them unscripted.
  std::string PlatformDeviceInfoJson();

 private:
  struct Identifiers {
    std::string advertisingId;
    std::string androidId;
  };
  struct CreativeState {
    std::string label;
    bool rewarded = false;
    bool banner = false;
    std::int32_t container = 0;
    bool loadAnswered = false;
    bool credited = false;
    bool closedByPlayer = false;
  };

  NativePlatformHelperStandIn() = default;

  // The methods that make, drive and answer for peers.
  static std::span<const std::string_view> DrawingMethods();
  JavaValue Handle(std::string_view method, const JavaArgs& args);
  JavaValue HandleDrawing(std::string_view method, const JavaArgs& args);
  // A new peer, or null when one was asked for.
  JavaValue CreatePeer(std::string_view method, std::string_view kind);
  void LoadCreative(std::int32_t creative);
  void ShowCreative(std::int32_t creative, std::int32_t container);
  void AllowClosing(std::int32_t creative, bool allowed);
  // Draws a visible banner creative, or takes it away.
  void ShowBannerCreative(std::int32_t creative, bool visible);
  void CloseContainer(std::int32_t container);
  // Raises the exception asked for `method`, if any.
  void ThrowIfAsked(std::string_view method);
  // From the state file; read from the machine and kept there the first time.
  const Identifiers& StableIdentifiers();

  std::vector<NativeAdSdkCall> calls_;
  std::optional<JavaValue> deviceInfoAnswer_;
  JavaValue pendingCreditsAnswer_;
  std::vector<std::pair<std::string, std::string>> exceptions_;
  std::optional<Identifiers> identifiers_;

  std::vector<Peer> peers_;
  std::int32_t nextHash_ = 1;
  std::optional<std::int32_t> nextHashOverride_;
  std::vector<std::string> nullCreates_;
  LoadAnswer loadAnswer_ = LoadAnswer::Loaded;
  std::string failedMessage_;
  bool containersAnswer_ = true;
  DialogAnswer dialogAnswer_ = DialogAnswer::Positive;
  bool rewardsWhenClosable_ = true;
  bool closesWhenAllowed_ = true;
  std::map<std::int32_t, CreativeState> creatives_;
  std::set<std::int32_t> closedContainers_;
  std::shared_ptr<ICreativeScreen> creativeScreen_;
};

}  // namespace stavo
