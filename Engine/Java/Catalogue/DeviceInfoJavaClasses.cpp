// The Java classes device information reaches: the parent company's device class, the advertising-id
// fetcher, the activity's files folder and the Google Play services check.

#include <sys/statvfs.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "Base/Invariant.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/MachineFacts.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/Screen.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/Catalogue/AdvertisingIdFetcherStandIn.h"
#include "Engine/Java/Catalogue/DeviceInfoJavaClass.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/Catalogue/PlatformFacts.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {
namespace {

// Put before each fact name, so "CarrierName" becomes the static method
// "Qalvi_Core_Platform_CarrierName".
constexpr std::string_view kMethodPrefix = "Qalvi_Core_Platform_";

std::string Number(double value) { return sys::ToInvariantString(value); }

std::shared_ptr<const MachineFacts> Facts() { return Machine::Facts(); }

// Adds fact methods to the static members of one class. The given function is copied into the
// method and runs at each Java call, not at installation, so answers stay current. The lambdas do
// not capture this object, which may therefore be gone once the methods are set.
class DeviceClassScript {
 public:
  explicit DeviceClassScript(JavaClassStandIn& deviceClass) : statics_(deviceClass.Statics()) {}

  template <class F>
  void Text(std::string_view fact, F answer) {
    // The conversion to std::string lets a function answer a plain literal as well as a string.
    Result(fact, "stringResult", [answer] { return JavaValue(std::string(answer())); });
  }
  template <class F>
  void Flag(std::string_view fact, F answer) {
    Result(fact, "boolResult", [answer] { return JavaValue(static_cast<bool>(answer())); });
  }
  template <class F>
  void Amount(std::string_view fact, F answer) {
    // Whole numbers travel as doubles too, so a count of 8 is answered as 8.0.
    Result(fact, "doubleResult", [answer] { return JavaValue(static_cast<double>(answer())); });
  }
  template <class F>
  void Direct(std::string_view fact, F answer) {
    // Answers the bare string with no result object around it, so there is no "exceptionString" to
    // go with it.
    statics_.SetMethod(std::string(kMethodPrefix) + std::string(fact),
                       [answer](const JavaArgs&) { return JavaValue(std::string(answer())); });
  }

 private:
  template <class F>
  void Result(std::string_view fact, std::string_view field, F answer) {
    // `field` is kept as a view, so it must name text that outlives the method; the callers above
    // pass literals.
    statics_.SetMethod(std::string(kMethodPrefix) + std::string(fact),
                       [field, answer](const JavaArgs&) { return JavaValue(MakeDeviceInfoResult(field, answer())); });
  }

  JavaMembers& statics_;
};

// A stable per-machine, per-application identifier of 16 lower-case hexadecimal digits.
std::string AndroidId() {
  std::string seed;
  std::getline(std::ifstream("/etc/machine-id"), seed);
  // When the file cannot be read the seed is just "/" and the application identifier, so the id
  // then differs by application but not by machine.
  seed += "/" + Application::identifier();
  std::uint64_t hash = 14695981039346656037ull;
  // The bytes are taken as unsigned so that values above 127 are not sign-extended into the upper
  // bits. The product wraps at 64 bits, which is well defined for an unsigned type.
  for (unsigned char c : seed) hash = (hash ^ c) * 1099511628211ull;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id(16, '0');
  // Writes four bits at a time from the last digit back to the first, so small values keep their
  // leading zeros: a hash of 0xab ends as "00000000000000ab".
  for (int i = 15; i >= 0; --i, hash >>= 4) id[static_cast<std::size_t>(i)] = kDigits[hash & 15];
  return id;
}

// Asks the Java locale class instead of the environment, so a replaced java.util.Locale changes
// this answer too. The parts are joined with a hyphen, "de-DE", where the locale's own toString
// uses an underscore.
std::string LocaleCode() {
  auto locale = AndroidJavaClass("java.util.Locale").CallStatic<AndroidJavaObject>("getDefault");
  const auto language = locale.Call<std::string>("getLanguage");
  const auto country = locale.Call<std::string>("getCountry");
  return country.empty() ? language : language + "-" + country;
}

double BatteryPercent() {
  const float level = Facts()->battery().level;
  // A level of 0.5 gives 50; any negative level becomes exactly -1 and is not scaled.
  return level < 0 ? -1.0 : static_cast<double>(level) * 100.0;
}

// Full counts as charging (1) and NotCharging as discharging (0). An unknown status leaves the
// switch and gives -1.
double ChargingMode() {
  switch (Facts()->battery().status) {
    case BatteryStatus::Charging:
    case BatteryStatus::Full:
      return 1;
    case BatteryStatus::Discharging:
    case BatteryStatus::NotCharging:
      return 0;
    case BatteryStatus::Unknown:
      break;
  }
  return -1;
}

std::string NotchFrame() {
  // Held in a local because the cutout reference below points into it.
  const auto facts = Facts();
  if (facts->display.cutouts.empty()) return "0:0:0:0";
  // Only the first cutout is reported, as x:y:width:height; a display without one gives four
  // zeros.
  const auto& cutout = facts->display.cutouts.front();
  return Number(cutout.x) + ":" + Number(cutout.y) + ":" + Number(cutout.width) + ":" + Number(cutout.height);
}

// One volume, the persistent-data folder's, as the platform's JSON array.
std::string StorageInfos() {
  struct statvfs facts {};
  // A folder that cannot be measured gives an empty array, so the reader still gets valid JSON.
  if (::statvfs(Application::persistentDataPath().c_str(), &facts) != 0) return "[]";
  // The file system counts in units of f_frsize, widened to 64 bits before multiplying: 1000
  // available units of 4096 give 4096000 bytes. f_bavail leaves out blocks reserved for privileged
  // users, so free plus used space can be less than the total.
  const auto block = static_cast<std::uint64_t>(facts.f_frsize);
  return "[{\"FreeSizeInBytes\":" + sys::ToInvariantString(static_cast<std::uint64_t>(facts.f_bavail) * block) +
         ",\"TotalSizeInBytes\":" + sys::ToInvariantString(static_cast<std::uint64_t>(facts.f_blocks) * block) +
         ",\"IsExternal\":false}]";
}

// The facts are static methods, so the constructor needs to give no more than a bare instance.
// Functions such as Screen::height are passed uncalled and read at each query.
void InstallDeviceClass(JavaRegistry& registry) {
  auto deviceClass = registry.Define(kDeviceInfoJavaClass);
  deviceClass->SetConstructor([](const JavaArgs&) { return MakeJavaInstance(kDeviceInfoJavaClass); });
  DeviceClassScript script(*deviceClass);
  script.Flag("AreRemoteNotificationsEnabled", [] { return false; });
  script.Text("AreNotificationsDisplayed", [] { return "True"; });
  script.Text("CarrierName", [] { return ""; });
  script.Text("ConnectionType", ConnectionTypeName);
  script.Text("AndroidId", AndroidId);
  script.Direct("LocaleCode", LocaleCode);
  script.Direct("TimeZone", [] {
    const auto id = Facts()->timeZoneId;
    // "Local" is not a zone name that Java knows, so GMT is answered in its place.
    return id == "Local" ? std::string("GMT") : id;
  });
  script.Flag("IsTablet", IsTabletScreen);
  script.Direct("OperatingSystem", [] { return "Android OS " + PlatformReleaseVersion(); });
  script.Direct("Manufacturer", [] { return "Stavo"; });
  script.Direct("DeviceModel", [] { return Facts()->deviceModel; });
  script.Amount("DeviceMemoryMB", [] { return Facts()->systemMemorySizeMB; });
  script.Amount("CurrentMemoryMB", [] {
    const auto facts = Facts();
    // Memory in use is the total less what is available: 16000 MB with 6000 available gives 10000.
    return facts->systemMemorySizeMB - facts->availableMemoryMB();
  });
  script.Amount("RemainingMemoryMB", [] { return Facts()->availableMemoryMB(); });
  script.Text("CPUManufacturerName", [] { return Facts()->processorVendor; });
  script.Text("CPUArchitectureName", [] { return Facts()->processorArchitecture; });
  script.Text("CPUProcessorName", [] { return Facts()->processorType; });
  script.Amount("CPUMaxClockSpeedInMhz", [] { return Facts()->processorFrequencyMHz; });
  script.Amount("CPUNumberOfLogicalCores", [] { return Facts()->processorCount; });
  script.Amount("RemainingBatteryPercentage", BatteryPercent);
  // Answered as a number, like ChargingMode, with -1 standing outside 0 and 1.
  script.Amount("IsPowerSaveMode", [] { return -1; });
  script.Amount("ChargingMode", ChargingMode);
  script.Amount("BatteryTemperatureInCelsius", [] { return -1000; });
  script.Amount("ThermalState", [] { return 0; });
  script.Amount("DisplayCount", [] { return Facts()->display.displayCount; });
  script.Text("MainDisplaySize",
              [] { return sys::ToInvariantString(Screen::width()) + ":" + sys::ToInvariantString(Screen::height()); });
  script.Text("MainDisplayNotchFrame", NotchFrame);
  script.Amount("ScreenHeight", Screen::height);
  script.Amount("ScreenWidth", Screen::width);
  script.Amount("ScreenDpi", Screen::dpi);
  script.Text("AudioDeviceNames", [] { return "default"; });
  script.Text("GetPrimaryAudioInputDevice", [] { return "default"; });
  script.Text("GetPrimaryAudioOutputDevice", [] { return "default"; });
  script.Text("GetPrimaryAudioOutputChannels", [] { return "2"; });
  script.Text("GetDeviceStorageInfos", StorageInfos);
}

// The activity's internal files folder is the engine's persistent-data folder here.
void ScriptFilesDirectory(JavaRegistry& registry) {
  // Adds to the activity object already in the static field, so holders of that activity see the
  // method too. std::get throws when the field holds another kind of value.
  auto activity =
      std::get<std::shared_ptr<JavaInstance>>(registry.Find(kJavaPlayerClass)->Statics().Read("currentActivity"));
  activity->Members().SetMethod("getFilesDir", [](const JavaArgs&) {
    auto file = MakeJavaInstance("java.io.File");
    file->Members().SetMethod("getAbsolutePath",
                              [](const JavaArgs&) { return JavaValue(Application::persistentDataPath()); });
    return JavaValue(file);
  });
}

}  // namespace

// The result is copied into each instance, so one obtained before a second call to this installer
// keeps its old answer.
void InstallPlayServicesCheck(JavaRegistry& registry, std::int32_t connectionResult) {
  registry.Define("com.google.android.gms.common.GoogleApiAvailability")
      ->Statics()
      .SetMethod("getInstance", [connectionResult](const JavaArgs&) {
        auto availability = MakeJavaInstance("com.google.android.gms.common.GoogleApiAvailability");
        availability->Members().SetMethod("isGooglePlayServicesAvailable",
                                          [connectionResult](const JavaArgs&) { return JavaValue(connectionResult); });
        return JavaValue(availability);
      });
}

std::string PlatformReleaseVersion() {
  const std::string& release = Facts()->operatingSystemRelease;
  const auto dot = release.find('.');
  // The scan starts after the first dot, so it stops at the second: in "6.1.0-18-amd64" it starts
  // at index 2, stops at 3 and leaves "6.1". Without a dot it starts at 0, so "6-rc1" gives "6".
  // When no other character follows, the whole text is kept.
  const auto end = release.find_first_not_of("0123456789", dot == std::string::npos ? 0 : dot + 1);
  const std::string version = release.substr(0, end);
  return version.empty() ? "0" : version;
}

std::string ConnectionTypeName() {
  switch (Application::internetReachability()) {
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "wifi";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "mobile";
    case NetworkReachability::NotReachable:
      break;
  }
  return "none";
}

// 1920 by 1200 pixels at 240 dpi measure about 9.4 inches, a tablet; 2400 by 1080 at 400 dpi about
// 6.6, not one. The dpi test also keeps the division from a zero divisor.
bool IsTabletScreen() {
  const float dpi = Screen::dpi();
  if (dpi <= 0) return false;
  return std::hypot(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / dpi > 7.0f;
}

// Each answer gets a new object, so changing the fields of one does not reach the next.
std::shared_ptr<JavaInstance> MakeDeviceInfoResult(std::string_view resultField, JavaValue value,
                                                   std::string exceptionString) {
  auto result = MakeJavaInstance("com.qalvi.core.platform.DeviceInfoResult");
  result->Members().SetField("exceptionString", std::move(exceptionString));
  result->Members().SetField(std::string(resultField), std::move(value));
  return result;
}

void InstallDeviceInfoJavaClasses(JavaRegistry& registry) {
  InstallDeviceClass(registry);
  AdvertisingIdFetcherStandIn::Install(registry, {});
  ScriptFilesDirectory(registry);
  InstallPlayServicesCheck(registry, kPlayServicesMissing);
}

}  // namespace stavo
