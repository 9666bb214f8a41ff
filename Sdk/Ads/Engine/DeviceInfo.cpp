/*
 * Gathers the facts in two passes, the engine's and then those of the native JSON text, into the
 * members of one shared instance, which AsDictionary lays out under the request's keys.
 * ToDictionary goes through Instance(), whose first call does the gathering, so the native reader
 * has to be installed before either is called; one installed later is not asked unless Gather runs
 * again.
 */
#include "Sdk/Ads/Engine/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "Base/DateTime.h"
#include "Base/Invariant.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/Screen.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/ClientStorage.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"

namespace Qalvi::QADE {

namespace {

// The reader is a function-local static, so it exists by the time it is first used, even if a
// bridge installs its reader during static initialisation.
DeviceInfo::NativeDeviceInfoReader& NativeReader() {
  static DeviceInfo::NativeDeviceInfoReader reader;
  return reader;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

sys::Object TextOrNull(const DeviceInfo::Text& text) { return text ? sys::Object(*text) : sys::Object(); }

// The engine server's form of the tracking state: 0 for tracking allowed, 1 for refused or limited.
sys::Object TrackingState(const DeviceInfo::Text& state) {
  // The result is a number for the known states and text otherwise: "Denied" is lowered to
  // "denied" and gives 1, while a missing or unlisted state gives "unknown".
  if (!state) return std::string("unknown");
  const std::string lowered = Lowered(*state);
  if (lowered == DeviceInfo::TRACKING_AUTHORIZED) return std::int32_t{0};
  if (lowered == DeviceInfo::TRACKING_DENIED || lowered == DeviceInfo::TRACKING_RESTRICTED) return std::int32_t{1};
  return std::string("unknown");
}

}  // namespace

DeviceInfo& DeviceInfo::Instance() {
  static DeviceInfo instance;
  // The second static runs Gather exactly once, after the instance is built; the comma expression
  // only supplies its value. Nothing that Gather calls may call Instance(), since re-entering the
  // initialisation of a static is undefined.
  [[maybe_unused]] static const bool gathered = (instance.Gather(), true);
  return instance;
}

Core::Util::LooseMapPtr DeviceInfo::ToDictionary() { return Instance().AsDictionary(); }

void DeviceInfo::InstallNativeDeviceInfoReader(NativeDeviceInfoReader reader) { NativeReader() = std::move(reader); }

DeviceInfo::Text DeviceInfo::GetStringIfKeyExists(const Core::Util::LooseMap& map, std::string_view key) {
  const sys::Object* value = map.Find(std::string(key));
  if (value == nullptr || value->IsNull()) return std::nullopt;
  return value->ToString();
}

sys::Object DeviceInfo::GetObjectIfKeyExists(const Core::Util::LooseMap& map, std::string_view key) {
  const sys::Object* value = map.Find(std::string(key));
  // A missing key and a stored null look the same to the caller.
  return value == nullptr ? sys::Object() : *value;
}

DeviceInfo::Text DeviceInfo::GetNativeDeviceInfoJson() {
  const NativeDeviceInfoReader& reader = NativeReader();
  // Calling an empty std::function would throw, so without a reader the answer is none.
  return reader ? reader() : std::nullopt;
}

void DeviceInfo::Gather() {
  GatherEngineFacts();
  GatherNativeFacts();
}

void DeviceInfo::GatherEngineFacts() {
  const auto& sdkVersion = ClientParameters::Instance().SdkVersion;
  // After gathering, the version is never none: it falls back to the NotSet text.
  ClientVersion = sdkVersion ? *sdkVersion : std::string(NotSet);
  ClientType = std::string(ClientTypeMobileNative);
  // Screen facts are read only while an engine exists; otherwise the resolution keeps its none and
  // the density its 0. A width of 1080 and a height of 2400 give "1080x2400".
  if (stavo::Engine::Exists()) {
    const stavo::Resolution resolution = stavo::Screen::currentResolution();
    ScreenResolution = sys::ToInvariantString(resolution.width) + "x" + sys::ToInvariantString(resolution.height);
  }
  const std::int64_t now = sys::WallClock::UtcNowTicks();
  // The cast comes before the division so that fractions of a minute survive. A local time 5 hours
  // 30 minutes ahead of UTC gives 330.
  UtcOffset = static_cast<double>(sys::WallClock::LocalOffsetAt(now).Ticks()) / sys::TimeSpan::TicksPerMinute;
  Mediator = StavoQadeAdsRunner::MediatorString();
  if (stavo::Engine::Exists()) ScreenDensity = stavo::Screen::dpi();
  // The server-set values as they stand now, without their expiry; the store lives in the preferences.
  ClientStorage = stavo::Engine::Exists() ? QADE::ClientStorage::SharedStorage().GetItems(false)
                                          : std::make_shared<Core::Util::LooseMap>();
}

void DeviceInfo::GatherNativeFacts() {
  const Core::Util::LooseMapPtr native = AdJson::ReadObject(GetNativeDeviceInfoJson());
  // Leaving here keeps the native members as they were, so a repeated Gather without a usable
  // answer does not clear earlier values.
  if (!native) return;
  const auto& facts = *native;
  DeviceAdvertisingIdentifier = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_IDFA);
  LimitedAdTracking = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_LIMITED_AD_TRACKING);
  OsVersion = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_OS_VERSION);
  Carrier = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_CARRIER);
  Manufacturer = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_MANUFACTURER);
  Model = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_MODEL);
  LayoutSize = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_LAYOUT_SIZE);
  Locale = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_LOCALE);
  CountryCode = GetStringIfKeyExists(facts, PropertyKeys::GEO_COUNTRY_CODE);
  // Kept as an object instead of text, so that a nested value reaches the request with its
  // structure.
  GameList = GetObjectIfKeyExists(facts, PropertyKeys::USER_GAMELIST);
  Connection = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_CONNECTION);
  Os = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_OS);
  AndroidId = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_ANDROID_ID);
  UserAgent = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_USER_AGENT);
  ConnectionSubTypeId = GetStringIfKeyExists(facts, PropertyKeys::DEVICE_CONNECTION_SUB_TYPE_ID);
}

// Builds a new map on each call, so keys a caller adds to it do not show up in the next one. Facts
// that are none are still written, as null, except the two ids.
Core::Util::LooseMapPtr DeviceInfo::AsDictionary() const {
  auto dict = std::make_shared<Core::Util::LooseMap>();
  auto put = [&dict](std::string_view key, sys::Object value) { dict->Set(std::string(key), std::move(value)); };
  put(PropertyKeys::DEVICE_CARRIER, TextOrNull(Carrier));
  // One mediator name, matched in any casing, is sent under a different name; others go out
  // unchanged. The member itself keeps the name it was given.
  put(PropertyKeys::CLIENT_MEDIATOR,
      Mediator && Lowered(*Mediator) == "chartboost" ? sys::Object(std::string("helium")) : TextOrNull(Mediator));
  put(PropertyKeys::CLIENT_TYPE, TextOrNull(ClientType));
  put(PropertyKeys::CLIENT_VERSION, TextOrNull(ClientVersion));
  put(PropertyKeys::DEVICE_CONNECTION, TextOrNull(Connection));
  put(PropertyKeys::GEO_COUNTRY_CODE, TextOrNull(CountryCode));
  put(PropertyKeys::DEVICE_LAYOUT_SIZE, TextOrNull(LayoutSize));
  put(PropertyKeys::DEVICE_LOCALE, TextOrNull(Locale));
  put(PropertyKeys::DEVICE_MANUFACTURER, TextOrNull(Manufacturer));
  put(PropertyKeys::DEVICE_MODEL, TextOrNull(Model));
  put(PropertyKeys::DEVICE_OS, TextOrNull(Os));
  put(PropertyKeys::DEVICE_OS_VERSION, TextOrNull(OsVersion));
  put(PropertyKeys::DEVICE_SCREEN_DENSITY, ScreenDensity);
  put(PropertyKeys::DEVICE_SCREEN_RESOLUTION, TextOrNull(ScreenResolution));
  put(PropertyKeys::CLIENT_UTC_OFFSET, UtcOffset);
  put(PropertyKeys::USER_GAMELIST, GameList);
  // The pointer is null in an object that was never gathered, and is then sent as a null value.
  put(PropertyKeys::CLIENT_STORAGE, ClientStorage ? sys::Object(ClientStorage) : sys::Object());
  put(PropertyKeys::DEVICE_LIMITED_AD_TRACKING, TrackingState(LimitedAdTracking));
  // The advertising id and the Android id are left out entirely when none, so a reader of the map
  // must not expect these keys.
  if (DeviceAdvertisingIdentifier) put(PropertyKeys::DEVICE_IDFA, *DeviceAdvertisingIdentifier);
  if (AndroidId) put(PropertyKeys::DEVICE_ANDROID_ID, *AndroidId);
  put(PropertyKeys::DEVICE_USER_AGENT, TextOrNull(UserAgent));
  put(PropertyKeys::DEVICE_CONNECTION_SUB_TYPE_ID, TextOrNull(ConnectionSubTypeId));
  return dict;
}

}  // namespace Qalvi::QADE
