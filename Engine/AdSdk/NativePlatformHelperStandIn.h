#pragma once
// The native ad SDK's platform helper class, com.qalvi.sdk.mobileads.stavo.StavoQadeStavoHelper, as
// this machine runs it: registered in a Java bridge registry, answering from this machine's facts.
//   "initialize"(activity)         nothing
//   "getDeviceInfo"(activity)      a JSON object text with the device's 15 native facts
//   "getPendingCredits"(activity)  null, or the JSON text a test scripted
// The advertising and Android ids are read from this machine once and then kept in the stand-in's own
// state file in the engine's persistent-data folder, so that they stay the same from run to run. Every
// call is recorded with its arguments; tests script the two answers, ask for a Java exception, or
// install the stand-in unbound (the class is then missing, as from an SDK without it).
//
// Main thread only, as the bridge's calls are.

#include <memory>
#include <optional>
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
  // In the engine's persistent-data folder.
  static constexpr std::string_view kStateFileName = "StavoQadeStavoHelper.json";

  // Registers the class in `registry` (replacing an earlier one, or removing it when unbound); the
  // class keeps the stand-in alive.
  static std::shared_ptr<NativePlatformHelperStandIn> Install(JavaRegistry& registry, Settings settings = {});

  NativePlatformHelperStandIn(const NativePlatformHelperStandIn&) = delete;
  NativePlatformHelperStandIn& operator=(const NativePlatformHelperStandIn&) = delete;

  // The calls in order, in the text form of NativeAdSdkCall ("getDeviceInfo(PlayerActivity)").
  std::vector<std::string> CallTexts() const;
  void ClearCalls() { calls_.clear(); }

  // "getDeviceInfo" answers this (a text, or none for null) instead of the machine's facts.
  void ScriptDeviceInfo(JavaValue answer) { deviceInfoAnswer_ = std::move(answer); }
  // "getPendingCredits" answers this; null until scripted.
  void ScriptPendingCredits(JavaValue answer) { pendingCreditsAnswer_ = std::move(answer); }
  // The next call of `method` raises the Java exception `javaExceptionText`; then it answers again.
  void ThrowOnNextCall(std::string method, std::string javaExceptionText);

  // The machine's facts as "getDeviceInfo" answers them unscripted.
  std::string PlatformDeviceInfoJson();

 private:
  struct Identifiers {
    std::string advertisingId;
    std::string androidId;
  };

  NativePlatformHelperStandIn() = default;

  JavaValue Handle(std::string_view method, const JavaArgs& args);
  // From the state file; read from the machine and kept there the first time.
  const Identifiers& StableIdentifiers();

  std::vector<NativeAdSdkCall> calls_;
  std::optional<JavaValue> deviceInfoAnswer_;
  JavaValue pendingCreditsAnswer_;
  std::vector<std::pair<std::string, std::string>> exceptions_;
  std::optional<Identifiers> identifiers_;
};

}  // namespace stavo
