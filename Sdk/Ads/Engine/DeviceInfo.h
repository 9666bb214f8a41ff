#pragma once
// The facts about the device, the client and the player's other games that every engine-server
// request carries in its "context". They are gathered once per run, on the first use of Instance()
// (the first request being built), and never refreshed: the mediator name, the client-storage items,
// the screen, the time zone and the native answer stay those of that moment. The native facts are one
// JSON object text from the engine-side platform helper, asked through the reader the engine-side
// bridge installs; without a reader, an answer or a JSON object, every native fact stays none.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class DeviceInfo {
 public:
  using Text = std::optional<std::string>;
  using NativeDeviceInfoReader = std::function<Text()>;

  struct PropertyKeys {
    static constexpr std::string_view DEVICE_IDFA = "device.idfa";
    static constexpr std::string_view DEVICE_CARRIER = "device.carrier";
    static constexpr std::string_view CLIENT_TYPE = "client.type";
    static constexpr std::string_view CLIENT_STORAGE = "clientStorage";
    static constexpr std::string_view CLIENT_VERSION = "client.version";
    static constexpr std::string_view DEVICE_CONNECTION = "device.connection";
    static constexpr std::string_view DEVICE_CONNECTION_SUB_TYPE_ID = "device.connectionSubTypeId";
    static constexpr std::string_view GEO_COUNTRY_CODE = "geo.countryCode";
    static constexpr std::string_view DEVICE_LAYOUT_SIZE = "device.layoutSize";
    static constexpr std::string_view DEVICE_LOCALE = "device.locale";
    static constexpr std::string_view DEVICE_MANUFACTURER = "device.manufacturer";
    static constexpr std::string_view DEVICE_MODEL = "device.model";
    static constexpr std::string_view DEVICE_LIMITED_AD_TRACKING = "device.limitedAdTracking";
    static constexpr std::string_view DEVICE_OS = "device.os";
    static constexpr std::string_view DEVICE_OS_VERSION = "device.osVersion";
    static constexpr std::string_view DEVICE_SCREEN_DENSITY = "device.screenDensity";
    static constexpr std::string_view DEVICE_SCREEN_RESOLUTION = "device.screenResolution";
    static constexpr std::string_view CLIENT_UTC_OFFSET = "client.utcOffset";
    static constexpr std::string_view CLIENT_MEDIATOR = "client.mediator";
    static constexpr std::string_view USER_GAMELIST = "user.gamelist";
    static constexpr std::string_view DEVICE_ANDROID_ID = "device.androidId";
    static constexpr std::string_view DEVICE_USER_AGENT = "device.userAgent";
  };
  // The tracking states of the native answer.
  static constexpr std::string_view TRACKING_AUTHORIZED = "authorized";
  static constexpr std::string_view TRACKING_DENIED = "denied";
  static constexpr std::string_view TRACKING_RESTRICTED = "restricted";
  static constexpr std::string_view ClientTypeMobileNative = "MobileNative";
  static constexpr std::string_view NotSet = "NOT_SET";

  // Gathered on first use, never replaced.
  static DeviceInfo& Instance();
  // The request form of Instance().
  static Core::Util::LooseMapPtr ToDictionary();
  // Replaces the native reader (none removes it).
  static void InstallNativeDeviceInfoReader(NativeDeviceInfoReader reader);

  // The key's value as text (a number as its decimal text), respectively as it is; none when the key
  // is missing or its value is null.
  static Text GetStringIfKeyExists(const Core::Util::LooseMap& map, std::string_view key);
  static sys::Object GetObjectIfKeyExists(const Core::Util::LooseMap& map, std::string_view key);

  DeviceInfo() = default;
  virtual ~DeviceInfo() = default;
  DeviceInfo(const DeviceInfo&) = delete;
  DeviceInfo& operator=(const DeviceInfo&) = delete;

  // Reads every fact, the engine's first, then the native ones.
  void Gather();
  // The native facts' JSON text; by default the installed reader's answer.
  virtual Text GetNativeDeviceInfoJson();
  // The request form: 22 keys in their fixed order (20 when the two ids are none).
  Core::Util::LooseMapPtr AsDictionary() const;

  Text Mediator;
  Text DeviceAdvertisingIdentifier;
  Text Carrier;
  Text ClientType;
  // Item name to the item's values ({"value"}), without expiry dates.
  Core::Util::LooseMapPtr ClientStorage;
  Text ClientVersion;
  Text Connection;
  Text ConnectionSubTypeId;
  Text CountryCode;
  Text LayoutSize;
  Text Locale;
  Text Manufacturer;
  Text Model;
  Text LimitedAdTracking;
  Text Os;
  Text OsVersion;
  float ScreenDensity = 0;
  Text ScreenResolution;
  // Minutes from UTC to local time when gathered.
  double UtcOffset = 0;
  Text AndroidId;
  Text UserAgent;
  // The native "user.gamelist" value as it was parsed.
  sys::Object GameList;

 private:
  void GatherEngineFacts();
  void GatherNativeFacts();
};

}  // namespace Qalvi::QADE
