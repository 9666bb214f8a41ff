/*
 * Registers the helper's Java class and answers its calls. Every registered method leads to one
 * handler, which logs the call, raises an exception if one was asked for, answers set-up and fact
 * queries itself and passes the rest to the drawing code. Scripted answers take the place of the
 * machine's facts where a test has set them. The device facts include two identifiers that are
 * settled once per instance and kept in a state file, so the first query may read and write the
 * disk.
 */
#include "Engine/AdSdk/NativePlatformHelperStandIn.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/MachineFacts.h"
#include "Engine/Host/Engine.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/Catalogue/PlatformFacts.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Storage/DurableFile.h"

namespace stavo {
namespace {

constexpr std::string_view kInitializeMethod = "initialize";
constexpr std::string_view kGetDeviceInfoMethod = "getDeviceInfo";
constexpr std::string_view kGetPendingCreditsMethod = "getPendingCredits";
// These keys name the members of the state file as well. Renaming one makes ids kept by earlier
// runs count as missing.
constexpr std::string_view kAdvertisingIdKey = "advertisingId";
constexpr std::string_view kAndroidIdKey = "androidId";

// None without a running engine: then nothing is kept.
std::optional<std::filesystem::path> StateFile() {
  if (!Engine::Exists()) return std::nullopt;
  return std::filesystem::path(Application::persistentDataPath()) / NativePlatformHelperStandIn::kStateFileName;
}

std::optional<std::string> TextMember(const nlohmann::json& state, std::string_view key) {
  const auto member = state.find(key);
  // An empty text counts as missing, so the id is filled in again. The type check must come before
  // get_ref, which throws on a member of another type.
  if (member == state.end() || !member->is_string() || member->get_ref<const std::string&>().empty()) {
    return std::nullopt;
  }
  return member->get<std::string>();
}

}  // namespace

std::shared_ptr<NativePlatformHelperStandIn> NativePlatformHelperStandIn::Install(JavaRegistry& registry,
                                                                                   Settings settings) {
  // The constructor is private, so std::make_shared cannot reach it.
  std::shared_ptr<NativePlatformHelperStandIn> helper(new NativePlatformHelperStandIn());
  // An unbound helper is still returned, so callers can script and inspect it without a null
  // check, though the registry sends it no calls.
  if (!settings.bound) {
    registry.Remove(kClassName);
    return helper;
  }
  auto javaClass = registry.Define(kClassName);
  const auto define = [&javaClass, &helper](std::string_view method) {
    // The handler copies the shared pointer, which is how the class keeps the helper alive. It
    // keeps the method name only as a view, so the names passed to define must have static
    // storage, as the constants do.
    javaClass->Statics().SetMethod(std::string(method),
                                   [helper, method](const JavaArgs& args) { return helper->Handle(method, args); });
  };
  for (const std::string_view method : {kInitializeMethod, kGetDeviceInfoMethod, kGetPendingCreditsMethod}) {
    define(method);
  }
  for (const std::string_view method : DrawingMethods()) define(method);
  return helper;
}

JavaValue NativePlatformHelperStandIn::Handle(std::string_view method, const JavaArgs& args) {
  // Logged before anything can throw, so a call that ends in a scripted exception still shows in
  // the log.
  calls_.push_back(MakeNativeAdSdkCall(NativeAdSdkCall::Kind::Static, std::string(kClassName), std::string(method), args));
  ThrowIfAsked(method);
  if (method == kInitializeMethod) return JavaValue();
  // The optional tells an unscripted answer from a scripted null: once a null is scripted, null is
  // what the caller gets.
  if (method == kGetDeviceInfoMethod) return deviceInfoAnswer_ ? *deviceInfoAnswer_ : JavaValue(PlatformDeviceInfoJson());
  if (method == kGetPendingCreditsMethod) return pendingCreditsAnswer_;
  return HandleDrawing(method, args);
}

// Takes the oldest request for this method and leaves requests for other methods waiting. Two
// requests for one method therefore hit its next two calls, in the order they were made.
void NativePlatformHelperStandIn::ThrowIfAsked(std::string_view method) {
  for (auto asked = exceptions_.begin(); asked != exceptions_.end(); ++asked) {
    if (asked->first != method) continue;
    AndroidJavaException exception(std::move(asked->second));
    // Removed before the throw so the following call answers normally. The text has already been
    // moved into the exception, and the loop does not go on with the erased iterator.
    exceptions_.erase(asked);
    throw exception;
  }
}

void NativePlatformHelperStandIn::ThrowOnNextCall(std::string method, std::string javaExceptionText) {
  exceptions_.emplace_back(std::move(method), std::move(javaExceptionText));
}

std::vector<std::string> NativePlatformHelperStandIn::CallTexts() const {
  std::vector<std::string> texts;
  texts.reserve(calls_.size());
  for (const auto& call : calls_) texts.push_back(call.text);
  return texts;
}

std::vector<std::string> NativePlatformHelperStandIn::CallTextsOf(std::string_view method) const {
  std::vector<std::string> texts;
  for (const auto& call : calls_) {
    if (call.method == method) texts.push_back(call.text);
  }
  return texts;
}

const NativePlatformHelperStandIn::Identifiers& NativePlatformHelperStandIn::StableIdentifiers() {
  // Settled once per instance; later changes to the file are not noticed until another instance
  // reads it.
  if (identifiers_) return *identifiers_;
  const auto file = StateFile();
  nlohmann::json state = nlohmann::json::object();
  if (file) {
    try {
      if (const auto text = ReadFileIfExists(*file)) state = nlohmann::json::parse(*text, nullptr, false);
    } catch (const std::system_error&) {
      // An unreadable file is a lost one: the ids are read again and the file written anew.
    }
    // Damaged text or JSON of another shape ends up here as well, and is treated like a file with
    // no ids.
    if (!state.is_object()) state = nlohmann::json::object();
  }
  const auto advertisingId = TextMember(state, kAdvertisingIdKey);
  const auto androidId = TextMember(state, kAndroidIdKey);
  // Each id falls back on its own. A file holding only androidId keeps that one and gets the
  // default advertising id.
  identifiers_ = Identifiers{advertisingId.value_or(std::string(kZeroedAdvertisingId)),
                             androidId.value_or(MachineAndroidId())};
  // A file that already has both ids is not rewritten. When one was missing, both are written,
  // including the one just read.
  if (file && (!advertisingId || !androidId)) {
    const nlohmann::json kept = {{kAdvertisingIdKey, identifiers_->advertisingId},
                                 {kAndroidIdKey, identifiers_->androidId}};
    try {
      ReplaceFileAtomically(*file, kept.dump());
    } catch (const std::system_error&) {
      // Kept for this run only; the next run reads the same machine facts again.
    }
  }
  return *identifiers_;
}

std::string NativePlatformHelperStandIn::PlatformDeviceInfoJson() {
  const auto& ids = StableIdentifiers();
  // The locale comes through the Java bridge, so java.util.Locale must be answered there. For US
  // English, toString gives "en_US" and getCountry gives "US".
  const auto locale = AndroidJavaClass("java.util.Locale").CallStatic<AndroidJavaObject>("getDefault");
  const std::string release = PlatformReleaseVersion();
  const std::string model = Machine::Facts()->deviceModel;
  // The ordered form writes the facts in the order listed. The release and model also go into the
  // user agent, so each is read once and the entries agree.
  const nlohmann::ordered_json facts = {
      {"device.idfa", ids.advertisingId},
      {"device.limitedAdTracking", "restricted"},
      {"device.osVersion", release},
      {"device.carrier", ""},
      {"device.manufacturer", "Stavo"},
      {"device.model", model},
      {"device.layoutSize", IsTabletScreen() ? "large" : "normal"},
      {"device.locale", locale.Call<std::string>("toString")},
      {"geo.countryCode", locale.Call<std::string>("getCountry")},
      // No other game of the publisher is installed here.
      {"user.gamelist", nlohmann::ordered_json::object()},
      {"device.connection", ConnectionTypeName()},
      {"device.os", "Android"},
      {"device.androidId", ids.androidId},
      {"device.userAgent", "Dalvik/2.1.0 (Linux; U; Android " + release + "; " + model + ")"},
      // TelephonyManager.NETWORK_TYPE_UNKNOWN: no cellular network.
      {"device.connectionSubTypeId", "0"},
  };
  return facts.dump();
}

}  // namespace stavo
