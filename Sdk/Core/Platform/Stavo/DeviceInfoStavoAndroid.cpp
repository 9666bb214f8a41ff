/*
 * Answers device facts by calling static Java methods by name and shaping the text, number or
 * boolean that comes back into the SDK's own types. The advertising facts take another path:
 * Initialize sends a request, the answer lands in a shared object guarded by a mutex, and the
 * readers look there. The client id, worked out from the manufacturer and the tablet question,
 * decides whether the Google facts are read at all. Apart from that advertising answer this class
 * stores nothing, so each call asks again.
 */
#include "Sdk/Core/Platform/Stavo/DeviceInfoStavoAndroid.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/Platform/DeviceInfoConstants.h"
#include "Sdk/Core/Platform/Stavo/AndroidGoogleDataFetcher.h"
#include "Sdk/Core/Platform/Stavo/AndroidJavaCalls.h"
#include "Sdk/Core/Platform/Stavo/DeviceStorageInfoText.h"
#include "Sdk/Core/QLogger/Log.h"

// Kept in every program by a link option: the builder finds the class by name only.
extern "C" void QalviDeviceInfoStavoAndroidRegistration() {}

namespace Qalvi::Core::Platform {

namespace qcp = ::Qalvi::Core::Platform;

namespace {

using AndroidJavaCalls::GetJavaValue;
using AndroidJavaCalls::GetJavaValueNoException;
using AndroidJavaCalls::Truncate;
using DeviceInfoStavoAndroidLog = QLogger::Log<DeviceInfoStavoAndroid>;
using Text = std::optional<std::string>;

// Runs during static initialization, so the type is known by name before ordinary code asks for
// it. The text must stay equal to the name the builder looks up; a mismatch shows at run time, not
// when compiling.
const sys::TypeRegistrar kRegistration([](sys::TypeRegistry& registry) {
  registry.RegisterType<DeviceInfoStavoAndroid, DeviceInfoBase>("Qalvi.Core.Platform.DeviceInfoStavoAndroid");
});

// Used in log messages only; the real folder comes from the engine.
constexpr std::string_view kEngineFolderName = "Application.persistentDataPath";
constexpr std::string_view kProbeFileName = "ec4b297d59178d25616a06de5d8aa5ed.txt";
constexpr std::string_view kAndroidPrefix = "Android OS ";

// Builds the Java method's name: "AndroidId" becomes "Qalvi_Core_Platform_AndroidId". The Java
// class must have a static method of exactly that name, and it need not match the C++ method that
// asks.
std::string Method(std::string_view fact) { return "Qalvi_Core_Platform_" + std::string(fact); }

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can have for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A substring match without regard to case, so "Amazon" and "AMAZON.COM" both count. A missing
// manufacturer is treated as empty text and so is not Amazon.
bool IsAmazon(const Text& manufacturer) { return Lower(manufacturer.value_or("")).find("amazon") != std::string::npos; }

// A text the Java side had to give; its absence is a failure of the fact.
const std::string& Required(const Text& text, std::string_view fact) {
  if (!text) throw sys::InvalidOperationException(std::string(fact) + " answered no text.");
  return *text;
}

// Keeps empty parts: "a;;b" gives "a", "" and "b". The result has at least one element, since an
// empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// The parts as numbers when there are exactly `count` of them and each parses.
std::optional<std::vector<float>> Numbers(const std::string& text, std::size_t count) {
  const auto parts = Split(text, ':');
  // The count must match exactly: for 2, "1080:2400" gives 1080 and 2400, while "1080" or "1:2:3"
  // gives nothing. One part that does not parse rejects the whole text, so callers never see
  // half-filled numbers.
  if (parts.size() != count) return std::nullopt;
  std::vector<float> numbers(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!Util::StringUtil::TryParseInvariant(parts[i], numbers[i])) return std::nullopt;
  }
  return numbers;
}

// Writes the probe's few bytes with plain system calls: a file stream would set up a locale and a
// buffer on the start-up's main thread for four bytes.
bool WriteProbe(const std::filesystem::path& probe) {
  // O_TRUNC lets a probe left over from an interrupted run be overwritten instead of making the
  // check fail.
  const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return false;
  constexpr std::string_view kContent = "test";
  std::size_t written = 0;
  // write may take fewer bytes than offered, so the loop goes on from where it stopped. A call
  // interrupted by a signal is repeated; another error or a step of 0 ends the loop, and the short
  // count then makes the result false.
  while (written < kContent.size()) {
    const ssize_t step = write(file, kContent.data() + written, kContent.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) break;
    written += static_cast<std::size_t>(step);
  }
  // The file is closed on the failure path too, so the descriptor does not leak. A failing close
  // counts as a failed write, because some file systems report write errors only then.
  const bool closed = close(file) == 0;
  return closed && written == kContent.size();
}

// Writes and deletes a probe file in the folder.
bool IsWritable(const std::string& folder, const std::string& engineFolder) {
  // Nothing thrown in here reaches the caller: a failed write and a failed delete both end as a
  // warning and false. A folder where the probe can be written but not removed therefore counts as
  // not writable. The second parameter serves the log message only.
  try {
    const auto probe = std::filesystem::path(folder) / kProbeFileName;
    if (!WriteProbe(probe)) throw sys::SystemException("Could not write " + probe.string());
    std::filesystem::remove(probe);
    return true;
  } catch (...) {
    DeviceInfoStavoAndroidLog::Warn(std::current_exception(),
              "Exception while attempting to write to internal files directory.  Defaulting to " +
                  std::string(kEngineFolderName) + ": {0}",
              engineFolder);
    return false;
  }
}

stavo::AndroidJavaObject CurrentActivity() {
  return stavo::AndroidJavaClass(stavo::kJavaPlayerClass).GetStatic<stavo::AndroidJavaObject>("currentActivity");
}

}  // namespace

// Both values change under one lock, so a reader on another thread cannot meet a half-written
// text.
void DeviceInfoStavoAndroid::AdvertisingAnswer::Store(std::string googleAdvertisingId, bool isAdTrackingEnabled) {
  std::lock_guard lock(mutex_);
  googleAdvertisingId_ = std::move(googleAdvertisingId);
  isAdTrackingEnabled_ = isAdTrackingEnabled;
}

bool DeviceInfoStavoAndroid::AdvertisingAnswer::IsAdTrackingEnabled() const {
  std::lock_guard lock(mutex_);
  return isAdTrackingEnabled_;
}

// Returns a copy made under the lock; a reference would be exposed to a later Store on the
// platform thread.
std::optional<std::string> DeviceInfoStavoAndroid::AdvertisingAnswer::GoogleAdvertisingId() const {
  std::lock_guard lock(mutex_);
  return googleAdvertisingId_;
}

// The answer object exists from construction on, so the readers work before Initialize and before
// the reply: until then tracking is off and there is no identifier.
DeviceInfoStavoAndroid::DeviceInfoStavoAndroid() : advertising_(std::make_shared<AdvertisingAnswer>()) {}

void DeviceInfoStavoAndroid::Initialize() {
  // The answer may outlive this instance; it keeps only the shared answer.
  AndroidGoogleDataFetcher::RequestAdvertisingId(
      [advertising = advertising_](const std::string& advertisingId, bool isLimitAdTrackingEnabled) {
        DeviceInfoStavoAndroidLog::Info("DeviceInfoStavoAndroid AdvertisingID: {0}; LAT: {1}", advertisingId,
                  isLimitAdTrackingEnabled ? "True" : "False");
        // The sense is turned round here: Java reports that tracking is limited, the store keeps
        // whether it is allowed. A limit of true is stored as false.
        advertising->Store(advertisingId, !isLimitAdTrackingEnabled);
      });
}

// Tries the engine's folder first, then the app's internal files folder, and falls back to the
// engine's folder when neither passes the probe. The returned path is therefore not a promise that
// writing works. Each call probes again with a real file, and Java failures while asking for the
// internal folder pass to the caller.
DeviceText DeviceInfoStavoAndroid::PersistentDataPath() {
  const std::string engineFolder = stavo::Application::persistentDataPath();
  if (IsWritable(engineFolder, engineFolder)) return engineFolder;
  const auto filesDir = CurrentActivity().Call<stavo::AndroidJavaObject>("getFilesDir");
  const auto internal = filesDir.Call<Text>("getAbsolutePath");
  if (!internal || internal->empty()) {
    DeviceInfoStavoAndroidLog::Warn(
        "getFilesDir().getAbsolutePath() return null or empty.  Using " + std::string(kEngineFolderName) + ": {0}",
        engineFolder);
    return engineFolder;
  }
  if (IsWritable(*internal, engineFolder)) {
    DeviceInfoStavoAndroidLog::Info("Using the internal file directory for DeviceInfo.PersistentDataPath: {0}", *internal);
    return internal;
  }
  DeviceInfoStavoAndroidLog::Warn("Error while attempting to write to internal files directory.  Defaulting to " +
                std::string(kEngineFolderName) + ": {0}",
            engineFolder);
  return engineFolder;
}

TriState DeviceInfoStavoAndroid::AreRemoteNotificationsEnabled() {
  return GetJavaValue<bool>(Method("AreRemoteNotificationsEnabled")) ? TriState::True : TriState::False;
}

TriState DeviceInfoStavoAndroid::AreNotificationsDisplayed() {
  // The answer comes as text so that it can carry a third state. "True" and "true" both give True,
  // while a null, empty or other text gives Unknown.
  const auto answer = Lower(GetJavaValue<Text>(Method("AreNotificationsDisplayed")).value_or(""));
  if (answer == "true") return TriState::True;
  if (answer == "false") return TriState::False;
  return TriState::Unknown;
}

DeviceText DeviceInfoStavoAndroid::CarrierName() { return GetJavaValue<Text>(Method("CarrierName")); }
DeviceText DeviceInfoStavoAndroid::ConnectionType() { return GetJavaValue<Text>(Method("ConnectionType")); }

// The client check comes first, so an Amazon device gets False whatever the advertising answer
// says. On other devices the result is also False until the answer has arrived.
TriState DeviceInfoStavoAndroid::IsAdTrackingEnabled() {
  if (!HasGooglePlayClientId()) return TriState::False;
  return advertising_->IsAdTrackingEnabled() ? TriState::True : TriState::False;
}

DeviceText DeviceInfoStavoAndroid::LocaleCode() { return GetJavaValueNoException(Method("LocaleCode")); }
DeviceText DeviceInfoStavoAndroid::PreferredLanguage() { return LocaleCode(); }

DeviceText DeviceInfoStavoAndroid::TimeZone() {
  auto zone = GetJavaValueNoException(Method("TimeZone"));
  // Null and empty are both turned into the unknown value, so the caller has one case to test for.
  if (!zone || zone->empty()) return DeviceInfoConstants::UnknownValue();
  return zone;
}

FormFactor DeviceInfoStavoAndroid::FormFactor() {
  return GetJavaValue<bool>(Method("IsTablet")) ? qcp::FormFactor::Tablet : qcp::FormFactor::Phone;
}

// The manufacturer decides before the form factor: an Amazon tablet is Kindle, not AndroidTablet.
// The tablet question goes to Java only when the manufacturer is not Amazon.
Util::ClientId DeviceInfoStavoAndroid::ClientId() {
  if (IsAmazon(Manufacturer())) return Util::ClientId::Kindle;
  return FormFactor() == qcp::FormFactor::Tablet ? Util::ClientId::AndroidTablet : Util::ClientId::AndroidPhone;
}

DeviceText DeviceInfoStavoAndroid::OperatingSystem() { return GetJavaValueNoException(Method("OperatingSystem")); }

// Uses the same manufacturer test as ClientId, so Amazon here and Kindle there go together; change
// the two in step.
Platform DeviceInfoStavoAndroid::Platform() {
  return IsAmazon(Manufacturer()) ? qcp::Platform::Amazon : qcp::Platform::Android;
}

DeviceText DeviceInfoStavoAndroid::Manufacturer() { return GetJavaValueNoException(Method("Manufacturer")); }
DeviceText DeviceInfoStavoAndroid::DeviceModel() { return GetJavaValueNoException(Method("DeviceModel")); }

// The Java method answers a plain text, which only the direct form can read.
DeviceText DeviceInfoStavoAndroid::DeviceName() { return GetJavaValueNoException(Method("DeviceModel")); }

double DeviceInfoStavoAndroid::DeviceMemoryMB() { return GetJavaValue<double>(Method("DeviceMemoryMB")); }
double DeviceInfoStavoAndroid::CurrentMemoryMB() { return GetJavaValue<double>(Method("CurrentMemoryMB")); }
double DeviceInfoStavoAndroid::RemainingMemoryMB() { return GetJavaValue<double>(Method("RemainingMemoryMB")); }

std::optional<Version> DeviceInfoStavoAndroid::OperatingSystemVersion() {
  const std::string system = OperatingSystem().value_or("");
  std::string version = system;
  // The size test leaves a text that is nothing but the prefix unchanged. A text without the
  // prefix is also passed whole to the version parser.
  if (system.size() > kAndroidPrefix.size() && system.starts_with(kAndroidPrefix)) {
    version = system.substr(kAndroidPrefix.size());
    // Commas are taken as dots, so "Android OS 4,4" is parsed as "4.4".
    std::replace(version.begin(), version.end(), ',', '.');
    std::int32_t major = 0;
    // A lone whole number gets a minor part: "Android OS 13" becomes "13" and then "13.0". The
    // parsed number itself is not used; it only shows that the text is numeric.
    if (version.find('.') == std::string::npos && Util::StringUtil::TryParseInvariant(version, major)) {
      version += ".0";
    }
  }
  if (auto parsed = Version::TryParse(version)) return parsed;
  // The log carries the full system text, not the shortened one, so the input that failed can be
  // seen.
  DeviceInfoStavoAndroidLog::Error("Failed to parse Android version: {0}", system);
  return std::nullopt;
}

DeviceText DeviceInfoStavoAndroid::CPUManufacturerName() { return GetJavaValue<Text>(Method("CPUManufacturerName")); }
DeviceText DeviceInfoStavoAndroid::CPUArchitectureName() { return GetJavaValue<Text>(Method("CPUArchitectureName")); }
DeviceText DeviceInfoStavoAndroid::CPUProcessorName() { return GetJavaValue<Text>(Method("CPUProcessorName")); }

std::int32_t DeviceInfoStavoAndroid::CPUMaxClockSpeedInMhz() {
  return Truncate(GetJavaValue<double>(Method("CPUMaxClockSpeedInMhz")));
}

// A fixed 0, with no call to Java; the logical core count below is the one that is really read.
std::int32_t DeviceInfoStavoAndroid::CPUNumberOfPhysicalCores() { return 0; }

std::int32_t DeviceInfoStavoAndroid::CPUNumberOfLogicalCores() {
  return Truncate(GetJavaValue<double>(Method("CPUNumberOfLogicalCores")));
}

// Gives a task that is already finished and holds -1, so awaiting it does not wait for a
// measurement.
sys::Task<std::int32_t> DeviceInfoStavoAndroid::CPULoadPercentage() {
  return sys::Task<>::FromResult(std::int32_t{-1});
}

// The Java method goes by another name than this one, so a search for the C++ name will not find
// it.
std::int32_t DeviceInfoStavoAndroid::DeviceBatteryLevelPercentage() {
  return Truncate(GetJavaValue<double>(Method("RemainingBatteryPercentage")));
}

PowerMode DeviceInfoStavoAndroid::DevicePowerMode() {
  // The number is cut to a whole one before the choice. Besides 0, the default branch takes in
  // other unlisted numbers, and NaN too, since Truncate makes it 0.
  switch (Truncate(GetJavaValue<double>(Method("IsPowerSaveMode")))) {
    case -1:
      return PowerMode::Unknown;
    case 1:
      return PowerMode::PowerSaver;
    default:
      return PowerMode::Balanced;
  }
}

BatteryChargingStatus DeviceInfoStavoAndroid::DeviceBatteryChargingStatus() {
  const double mode = GetJavaValue<double>(Method("ChargingMode"));
  // Any positive mode is charging and exactly 0 is discharging. Negative values and NaN fail both
  // tests and end as Unknown.
  if (mode > 0) return BatteryChargingStatus::Charging;
  if (mode == 0) return BatteryChargingStatus::Discharging;
  return BatteryChargingStatus::Unknown;
}

std::int32_t DeviceInfoStavoAndroid::DisplayCount() {
  const std::int32_t count = Truncate(GetJavaValue<double>(Method("DisplayCount")));
  // A count of 0 or less is not believed, and the engine's own count is used instead. That also
  // covers NaN and out-of-range answers, which Truncate has made 0.
  return count > 0 ? count : DeviceInfoStavoCommon::DisplayCount();
}

// Two failures are kept apart: a missing text throws from Required, while a text that is not two
// numbers gives a default Size. An empty optional is not returned here.
std::optional<Size> DeviceInfoStavoAndroid::MainDisplaySize() {
  const auto numbers = Numbers(Required(GetJavaValue<Text>(Method("MainDisplaySize")), "MainDisplaySize"), 2);
  if (!numbers) return Size();
  return Size((*numbers)[0], (*numbers)[1]);
}

std::optional<Rect> DeviceInfoStavoAndroid::MainDisplayNotchFrame() {
  const auto numbers =
      Numbers(Required(GetJavaValue<Text>(Method("MainDisplayNotchFrame")), "MainDisplayNotchFrame"), 4);
  if (!numbers) return Rect();
  // The four parts are taken as x, y, width and height, the order in which the base class fills a
  // Rect. "0:0:1080:90" is a strip 1080 wide and 90 high at the origin.
  return Rect((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
}

std::int32_t DeviceInfoStavoAndroid::ScreenHeight() { return Truncate(GetJavaValue<double>(Method("ScreenHeight"))); }
std::int32_t DeviceInfoStavoAndroid::ScreenWidth() { return Truncate(GetJavaValue<double>(Method("ScreenWidth"))); }
double DeviceInfoStavoAndroid::ScreenDpi() { return GetJavaValue<double>(Method("ScreenDpi")); }

std::optional<std::vector<std::string>> DeviceInfoStavoAndroid::AudioDevices() {
  // Names are separated by semicolons, so a name that contains one would be split in two. A null
  // answer throws instead of giving an empty list.
  return Split(Required(GetJavaValue<Text>(Method("AudioDeviceNames")), "AudioDevices"), ';');
}

DeviceText DeviceInfoStavoAndroid::AudioPrimaryInputDevice() {
  return GetJavaValue<Text>(Method("GetPrimaryAudioInputDevice"));
}
DeviceText DeviceInfoStavoAndroid::AudioPrimaryOutputDevice() {
  return GetJavaValue<Text>(Method("GetPrimaryAudioOutputDevice"));
}
DeviceText DeviceInfoStavoAndroid::AudioPrimaryOutputChannels() {
  return GetJavaValue<Text>(Method("GetPrimaryAudioOutputChannels"));
}

float DeviceInfoStavoAndroid::TemperatureInCelsius() {
  return static_cast<float>(GetJavaValue<double>(Method("BatteryTemperatureInCelsius")));
}

// Java's states start at -1, so 1 is added to get a table index: -1 gives Unknown, 0 gives
// AndroidNone and 6 gives AndroidShutdown. The order of the table is thus part of the contract
// with the Java side.
ThermalState DeviceInfoStavoAndroid::ThermalState() {
  static constexpr qcp::ThermalState kStates[] = {
      qcp::ThermalState::Unknown,          qcp::ThermalState::AndroidNone,    qcp::ThermalState::AndroidLight,
      qcp::ThermalState::AndroidModerate,  qcp::ThermalState::AndroidSevere,  qcp::ThermalState::AndroidCritical,
      qcp::ThermalState::AndroidEmergency, qcp::ThermalState::AndroidShutdown};
  const double index = std::trunc(GetJavaValue<double>(Method("ThermalState"))) + 1;
  // Guards the table access: 7 from Java becomes index 8 and gives Other, as does NaN. The bound 7
  // must follow the table's last index when an entry is added.
  if (!(index >= 0 && index <= 7)) return qcp::ThermalState::Other;
  return kStates[static_cast<std::size_t>(index)];
}

std::optional<std::vector<DeviceStorageInfo>> DeviceInfoStavoAndroid::DeviceStorageInfos() {
  return DeviceStorageInfoText::Parse(
      Required(GetJavaValue<Text>(Method("GetDeviceStorageInfos")), "DeviceStorageInfos"));
}

DeviceText DeviceInfoStavoAndroid::AndroidId() { return GetJavaValue<Text>(Method("AndroidId")); }

// Gives the unknown value on Amazon devices, before the request is answered and when the answer
// was empty. The call does not wait, so a later one may return the real identifier.
DeviceText DeviceInfoStavoAndroid::GoogleAdvertisingId() {
  if (!HasGooglePlayClientId()) return DeviceInfoConstants::UnknownValue();
  auto id = advertising_->GoogleAdvertisingId();
  if (!id || id->empty()) return DeviceInfoConstants::UnknownValue();
  return id;
}

// Blocks the calling thread until Google's task has finished. Tasks.await refuses to run on the
// application's main thread; its exception is then caught below and the unknown value returned, so
// call this from a background thread. The client check stands outside the try block, so Java
// failures there do reach the caller.
DeviceText DeviceInfoStavoAndroid::GoogleAppSetId() {
  if (!HasGooglePlayClientId()) return DeviceInfoConstants::UnknownValue();
  try {
    // Asked first so that a device without the services gets a plain log line and not a caught
    // exception.
    if (!IsGooglePlayServicesAvailable()) {
      DeviceInfoStavoAndroidLog::Info("GoogleAppSetId called while Google Play Services are not available.");
      return DeviceInfoConstants::UnknownValue();
    }
    const auto context = CurrentActivity().Call<stavo::AndroidJavaObject>("getApplicationContext");
    const auto client = stavo::AndroidJavaClass("com.google.android.gms.appset.AppSet")
                            .CallStatic<stavo::AndroidJavaObject>("getClient", context);
    const auto task = client.Call<stavo::AndroidJavaObject>("getAppSetIdInfo");
    const auto info = stavo::AndroidJavaClass("com.google.android.gms.tasks.Tasks")
                          .CallStatic<stavo::AndroidJavaObject>("await", task);
    return info.Call<Text>("getId");
  } catch (...) {
    DeviceInfoStavoAndroidLog::Warn(std::current_exception(), "Exception while getting the App Set Id. Defaulting to UnknownValue");
    return DeviceInfoConstants::UnknownValue();
  }
}

// Names the accepted ids one by one, so an id added later does not count as a Google client until
// it is listed here.
bool DeviceInfoStavoAndroid::HasGooglePlayClientId() {
  const auto id = ClientId();
  return id == Util::ClientId::AndroidPhone || id == Util::ClientId::AndroidTablet;
}

bool DeviceInfoStavoAndroid::IsGooglePlayServicesAvailable() const {
  const auto availability = stavo::AndroidJavaClass("com.google.android.gms.common.GoogleApiAvailability")
                                .CallStatic<stavo::AndroidJavaObject>("getInstance");
  // Google's API answers 0, its SUCCESS code, when the services can be used; the other codes, such
  // as a needed update, all count as unavailable.
  return availability.Call<std::int32_t>("isGooglePlayServicesAvailable", CurrentActivity()) == 0;
}

}  // namespace Qalvi::Core::Platform
