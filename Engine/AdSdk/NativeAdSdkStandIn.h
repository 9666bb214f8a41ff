#pragma once
// The parent company's native ad SDK as this machine runs it: its Java classes (NativeAdSdkSurface.h)
// registered in a Java bridge registry, answering like the SDK would. Every call that reaches it is
// recorded with its typed arguments; its answers to the engine are messages to the object
// "QalviMobileAdsObject", posted to the running engine's native-message queue, so they arrive in frame
// phase 4 of a later frame and never inside the call.
//
// Each static method of the entry class runs a script: a built-in one (start reports the session and
// the mediator, loads fill, full-screen ads close after a delay, rewarded ads watched to their end
// credit the player, validations succeed, queries answer from the state the calls left) unless a test
// replaced it. Tests also choose the answers
// through the settings and the switches below: no fill, a failed auth session or validation, Java
// exceptions on request, a hash code shared by two objects, an SDK that never answers.
//
// Every object the SDK makes has its own hash code, counting up from 1 (unless a collision is asked
// for). Main thread only, as the bridge's calls are.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/AdSdk/NativeAdSdkCall.h"
#include "Engine/AdSdk/NativeAdSdkSurface.h"
#include "Engine/Java/JavaInstance.h"
#include "Engine/Rendering/PixelRect.h"

namespace stavo {

class JavaRegistry;

struct NativeAdSdkSettings {
  // Loads answer after this many seconds of real time (the next frame at 0).
  double fillDelaySeconds = 0;
  // Loads fill; otherwise they fail.
  bool fill = true;
  // A full-screen ad can be closed this many seconds after it shows; with no screen to close it on, it
  // closes itself then (the next frame at 0).
  double closeDelaySeconds = 0;
};

class NativeAdSdkStandIn : public std::enable_shared_from_this<NativeAdSdkStandIn> {
 public:
  using Settings = NativeAdSdkSettings;
  // The desktop build's: every request filled after a second, every full-screen ad closable after one.
  static Settings DesktopSettings() { return {1.0, true, 1.0}; }

  // Where the banners the SDK shows would be: no ad is drawn, only its place, in screen pixels from
  // the top left. A banner is placed where its creation put it until it is positioned again.
  class IBannerScreen {
   public:
    virtual ~IBannerScreen() = default;
    virtual void Show(std::int32_t banner, const PixelRect& place) = 0;
    virtual void Hide(std::int32_t banner) = 0;
  };

  // Where the full-screen ads the SDK shows would play: a placeholder of the ad's kind ("interstitial",
  // "prestitial", "rewarded") over everything, which the player can close after `closeDelaySeconds`.
  // `closed` is called once, on the main thread, when the player closes it; a rewarded ad closed so has
  // been watched to its end.
  class IFullScreenAdScreen {
   public:
    virtual ~IFullScreenAdScreen() = default;
    virtual void Show(std::int32_t ad, const std::string& kind, double closeDelaySeconds,
                      std::function<void()> closed) = 0;
  };

  // Computes a static method's answer; may post messages and make objects through the stand-in.
  using Script = std::function<JavaValue(NativeAdSdkStandIn& sdk, const NativeAdSdkCall& call)>;
  // Computes an instance method's answer from the object's own state.
  using InstanceScript = std::function<JavaValue(JavaInstance& target, const NativeAdSdkCall& call)>;

  // Registers the SDK's classes in `registry` (replacing earlier ones); they keep the stand-in alive.
  static std::shared_ptr<NativeAdSdkStandIn> Install(JavaRegistry& registry, Settings settings = {});

  NativeAdSdkStandIn(const NativeAdSdkStandIn&) = delete;
  NativeAdSdkStandIn& operator=(const NativeAdSdkStandIn&) = delete;

  // --- the call log (hash-code requests are not recorded)
  const std::vector<NativeAdSdkCall>& Calls() const { return calls_; }
  std::vector<std::string> CallTexts() const;
  // The static and instance calls of `method`, in order.
  std::vector<NativeAdSdkCall> CallsOf(std::string_view method) const;
  void ClearCalls() { calls_.clear(); }

  // --- scripting
  Settings& GetSettings() { return settings_; }
  // Replaces the script of a static method of the entry class.
  void OnCall(std::string method, Script script);
  // Replaces the script of an instance method of the configuration objects.
  void OnInstanceCall(std::string method, InstanceScript script);
  // The method answers `result` from now on and posts nothing.
  void Answer(std::string method, JavaValue result);
  // The next call of `method` (or construction of the class of that full name, or "hashCode") raises
  // the Java exception `javaExceptionText`, e.g. "java.lang.IllegalStateException: not ready". Then
  // the method behaves as before.
  void ThrowOnNextCall(std::string method, std::string javaExceptionText);
  // The next object the SDK makes gets this hash code, whatever other objects have.
  void SetNextHashCode(std::int32_t hash) { nextHashOverride_ = hash; }
  // While set, nothing is posted: the SDK never answers.
  void SetNeverAnswers(bool never) { neverAnswers_ = never; }
  // The anonymous auth session: a token answers with success, none with failure and `error`.
  void SetAuthSession(std::optional<std::string> token, std::string error = "no session");
  // Validations fail with this code and message; none makes them succeed.
  void SetValidationFailure(std::optional<std::pair<std::string, std::string>> codeAndMessage) {
    validationFailure_ = std::move(codeAndMessage);
  }

  // Without one (the default) banners are not drawn at all.
  void SetBannerScreen(std::shared_ptr<IBannerScreen> screen) { bannerScreen_ = std::move(screen); }
  IBannerScreen* BannerScreen() const { return bannerScreen_.get(); }
  // Without one (the default, and headless) a full-screen ad closes itself after the close delay.
  void SetFullScreenAdScreen(std::shared_ptr<IFullScreenAdScreen> screen) { fullScreenAdScreen_ = std::move(screen); }
  IFullScreenAdScreen* FullScreenAdScreen() const { return fullScreenAdScreen_.get(); }

  // --- what scripts use
  // A message to the receiver object, `delaySeconds` of real time after the next frame's delivery pass.
  void Post(std::string method, std::string text, double delaySeconds = 0);
  // A new object of the SDK's with its own hash code.
  std::shared_ptr<JavaInstance> MakeObject(std::string className);
  // "imp-1", "imp-2", …
  std::string NextImpressionId();
  // The state of an ad object: its kind ("banner", "interstitial", …), slot, whether it is loaded, its
  // impression; empty texts for objects that are not ads.
  static std::string AdField(const JavaValue& ad, std::string_view field);
  static void SetAdField(const JavaValue& ad, std::string_view field, std::string value);
  static std::int32_t HashOf(const JavaValue& object);

  bool Started() const { return started_; }
  void SetStarted(bool started) { started_ = started; }
  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  const std::optional<std::string>& AuthToken() const { return authToken_; }
  const std::string& AuthError() const { return authError_; }
  const std::optional<std::pair<std::string, std::string>>& ValidationFailure() const { return validationFailure_; }

 private:
  explicit NativeAdSdkStandIn(Settings settings);

  void RegisterClasses(JavaRegistry& registry, const std::shared_ptr<NativeAdSdkStandIn>& self);
  JavaValue HandleStatic(const JavaMethodShape& shape, const JavaArgs& args);
  JavaValue HandleInstance(JavaInstance& target, std::string_view className, const JavaMethodShape& shape,
                           const JavaArgs& args);
  std::shared_ptr<JavaInstance> Construct(std::string_view className, const JavaArgs& args);
  void Record(NativeAdSdkCall::Kind kind, std::string_view className, std::string_view method, const JavaArgs& args,
              const JavaInstance* target = nullptr);
  // Raises the exception asked for `name`, if any.
  void ThrowIfAsked(std::string_view name);
  Settings settings_;
  std::vector<NativeAdSdkCall> calls_;
  std::map<std::string, Script, std::less<>> scripts_;
  std::map<std::string, InstanceScript, std::less<>> instanceScripts_;
  std::map<std::string, std::vector<std::string>, std::less<>> exceptions_;
  std::int32_t nextHash_ = 1;
  std::optional<std::int32_t> nextHashOverride_;
  int impressions_ = 0;
  bool neverAnswers_ = false;
  bool recording_ = false;
  bool started_ = false;
  bool paused_ = false;
  std::optional<std::string> authToken_{"stand-in-anonymous-token"};
  std::string authError_;
  std::optional<std::pair<std::string, std::string>> validationFailure_;
  std::shared_ptr<IBannerScreen> bannerScreen_;
  std::shared_ptr<IFullScreenAdScreen> fullScreenAdScreen_;
};

}  // namespace stavo
