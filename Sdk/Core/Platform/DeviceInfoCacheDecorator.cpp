#include "Sdk/Core/Platform/DeviceInfoCacheDecorator.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Base/WhiteSpace.h"
#include "Sdk/Core/Platform/DeviceInfoConstants.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Platform {

namespace qcp = ::Qalvi::Core::Platform;

namespace {

using QLogger::LogLevel;
using DeviceInfoCacheDecoratorLog = QLogger::Log<DeviceInfoCacheDecorator>;

constexpr std::string_view kCached = " {1} cached.";
constexpr std::string_view kReturned = " returned {1}.";
constexpr std::string_view kReturnedNull = " returned null.";
constexpr std::string_view kReturnedNullOrEmpty = " returned null or empty value.";
constexpr std::string_view kReturnedNegative = " returned negative value.";
constexpr std::string_view kReturnedNoValue = " returned no value.";
constexpr std::string_view kFailed = " failed.";

template <class T>
sys::Object Shown(const T& value) {
  return QLogger::LogArgument(value);
}
template <class T>
sys::Object Shown(const std::optional<T>& value) {
  return value ? QLogger::LogArgument(*value) : sys::Object();
}

// One fact's log lines: "{0}.<fact><ending>", {0} the wrapped type's name and {1} the value.
class Fact {
 public:
  Fact(const std::string& wrappedTypeName, std::string_view name) : wrappedTypeName_(wrappedTypeName), name_(name) {}

  template <class V>
  void Cached(const V& value) const {
    Write(LogLevel::Trace, kCached, value);
  }
  template <class V>
  void Returned(const V& value) const {
    Write(LogLevel::Trace, kReturned, value);
  }
  void Rejected(std::string_view ending, LogLevel level = LogLevel::Error) const {
    Write(level, ending, sys::Object());
  }
  void Failed(const std::exception_ptr& error) const {
    auto& log = DeviceInfoCacheDecoratorLog::Instance();
    if (!log.IsEnabled(LogLevel::Error)) return;
    sys::Object arguments[] = {sys::Object(wrappedTypeName_)};
    log.Log(LogLevel::Error, error, Message(kFailed), arguments);
  }

  // The answer of `read`, or none after logging its exception.
  template <class F>
  auto Read(F&& read) const -> std::optional<decltype(read())> {
    try {
      return read();
    } catch (...) {
      Failed(std::current_exception());
      return std::nullopt;
    }
  }

 private:
  template <class V>
  void Write(LogLevel level, std::string_view ending, const V& value) const {
    auto& log = DeviceInfoCacheDecoratorLog::Instance();
    if (!log.IsEnabled(level)) return;
    sys::Object arguments[] = {sys::Object(wrappedTypeName_), Shown(value)};
    log.Log(level, Message(ending), arguments);
  }
  std::string Message(std::string_view ending) const { return "{0}." + std::string(name_) + std::string(ending); }

  const std::string& wrappedTypeName_;
  std::string_view name_;
};

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return sys::IsWhiteSpace(c); });
}

// Kept once it holds a text; none is rejected with the fallback, which is not kept.
template <class F>
std::string CachedText(const Fact& fact, DeviceText& cache, F read) {
  if (cache) return *cache;
  auto answer = fact.Read(read);
  if (!answer) return DeviceInfoConstants::UnknownValue();
  cache = *answer;
  fact.Cached(*answer);
  if (*answer) return **answer;
  fact.Rejected(kReturnedNull);
  return DeviceInfoConstants::UnknownValue();
}

// Kept, and an empty or missing text is replaced by "Unknown" for good.
template <class F>
std::string CachedTextOrUnknownForGood(const Fact& fact, DeviceText& cache, F read, LogLevel level = LogLevel::Error) {
  if (!cache) {
    auto answer = fact.Read(read);
    if (!answer) {
      cache = DeviceInfoConstants::UnknownValue();
      return DeviceInfoConstants::UnknownValue();
    }
    cache = *answer;
    fact.Cached(*answer);
  }
  if (!cache || cache->empty()) {
    fact.Rejected(kReturnedNullOrEmpty, level);
    cache = DeviceInfoConstants::UnknownValue();
  }
  return *cache;
}

enum class TextRejection { None, NoneOrEmpty, Blank };

template <class F>
std::string UncachedText(const Fact& fact, F read, TextRejection rejection, bool logReturned = true) {
  auto answer = fact.Read(read);
  if (!answer) return DeviceInfoConstants::UnknownValue();
  const DeviceText& text = *answer;
  switch (rejection) {
    case TextRejection::None:
      if (!text) return fact.Rejected(kReturnedNull), DeviceInfoConstants::UnknownValue();
      break;
    case TextRejection::NoneOrEmpty:
      if (!text || text->empty()) return fact.Rejected(kReturnedNullOrEmpty), DeviceInfoConstants::UnknownValue();
      break;
    case TextRejection::Blank:
      if (!text || IsBlank(*text)) return fact.Rejected(kReturnedNull, LogLevel::Info), DeviceInfoConstants::UnknownValue();
      break;
  }
  if (logReturned) fact.Returned(text);
  return *text;
}

template <class F>
TriState UncachedTriState(const Fact& fact, F read) {
  auto answer = fact.Read(read);
  if (!answer) return TriState::Unknown;
  fact.Returned(*answer);
  return *answer;
}

// Cached enumerations whose NoValue is stored too (and so asked again).
template <class E, class F>
E CachedEnumeration(const Fact& fact, E& cache, F read) {
  if (cache != E::NoValue) return cache;
  auto answer = fact.Read(read);
  if (!answer) return E::Unknown;
  cache = *answer;
  fact.Cached(*answer);
  if (*answer != E::NoValue) return *answer;
  fact.Rejected(kReturnedNoValue);
  return E::Unknown;
}

template <class E, class F>
E UncachedEnumeration(const Fact& fact, F read) {
  auto answer = fact.Read(read);
  if (!answer) return E::Unknown;
  if (*answer == E::NoValue) return fact.Rejected(kReturnedNoValue), E::Unknown;
  fact.Returned(*answer);
  return *answer;
}

// Kept as C while `isCached` says so; a negative answer gives 0.
template <class C, class F, class IsCached>
auto CachedNumber(const Fact& fact, C& cache, F read, IsCached isCached) -> decltype(read()) {
  using R = decltype(read());
  if (isCached(cache)) return static_cast<R>(cache);
  auto answer = fact.Read(read);
  if (!answer) return 0;
  cache = static_cast<C>(*answer);
  fact.Cached(*answer);
  if (*answer < 0) return fact.Rejected(kReturnedNegative), 0;
  return *answer;
}

// An answer that `rejects` is logged with `ending` and gives 0.
template <class F, class Rejects>
auto UncachedNumber(const Fact& fact, F read, Rejects rejects, std::string_view ending = kReturnedNegative,
                    LogLevel level = LogLevel::Error) -> decltype(read()) {
  auto answer = fact.Read(read);
  if (!answer) return 0;
  if (rejects(*answer)) return fact.Rejected(ending, level), 0;
  fact.Returned(*answer);
  return *answer;
}

constexpr auto kNegative = [](auto value) { return value < 0; };

// A none answer or a failure gives `fallback`.
template <class T, class F>
T ObjectOrFallback(const Fact& fact, F read, T fallback, LogLevel level = LogLevel::Error) {
  auto answer = fact.Read(read);
  if (!answer) return fallback;
  if (!*answer) return fact.Rejected(kReturnedNull, level), fallback;
  fact.Returned(**answer);
  return T(**answer);
}

}  // namespace

DeviceInfoCacheDecorator::DeviceInfoCacheDecorator(std::shared_ptr<DeviceInfoBase> baseInstance, bool prePopulateCache)
    : baseInstance_(std::move(baseInstance)),
      wrappedTypeName_(baseInstance_ ? sys::DynamicTypeName(*baseInstance_) : std::string()) {
  if (!baseInstance_) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'baseInstance')");
  if (!prePopulateCache) return;
  CachePersistDataPath();
  CacheDeviceUniqueIdentifier();
  CacheScreenWidth();
  CacheScreenHeight();
  CacheScreenDPI();
}

void DeviceInfoCacheDecorator::CachePersistDataPath() { PersistentDataPath(); }
void DeviceInfoCacheDecorator::CacheDeviceUniqueIdentifier() { DeviceUniqueIdentifier(); }

void DeviceInfoCacheDecorator::CacheScreenWidth() {
  cache_.screenWidth = UncachedNumber(
      Fact(wrappedTypeName_, "ScreenWidth"), [&] { return baseInstance_->ScreenWidth(); }, kNegative);
}

void DeviceInfoCacheDecorator::CacheScreenHeight() {
  cache_.screenHeight = UncachedNumber(
      Fact(wrappedTypeName_, "ScreenHeight"), [&] { return baseInstance_->ScreenHeight(); }, kNegative);
}

void DeviceInfoCacheDecorator::CacheScreenDPI() {
  const Fact fact(wrappedTypeName_, "ScreenDpi");
  auto answer = fact.Read([&] { return baseInstance_->ScreenDpi(); });
  if (!answer) return;
  if (*answer < 0) return fact.Rejected(kReturnedNegative);
  fact.Returned(*answer);
  cache_.screenDPI = *answer;
}

DeviceText DeviceInfoCacheDecorator::PersistentDataPath() {
  if (cache_.PersistentDataPath) return cache_.PersistentDataPath;
  const Fact fact(wrappedTypeName_, "PersistentDataPath");
  auto answer = fact.Read([&] { return baseInstance_->PersistentDataPath(); });
  if (answer) {
    cache_.PersistentDataPath = *answer;
    fact.Cached(*answer);
    if (!*answer) fact.Rejected(kReturnedNull);
  }
  if (!cache_.PersistentDataPath) cache_.PersistentDataPath = std::string();
  return cache_.PersistentDataPath;
}

TriState DeviceInfoCacheDecorator::AreRemoteNotificationsEnabled() {
  return UncachedTriState(Fact(wrappedTypeName_, "AreRemoteNotificationsEnabled"),
                          [&] { return baseInstance_->AreRemoteNotificationsEnabled(); });
}

TriState DeviceInfoCacheDecorator::AreNotificationsDisplayed() {
  return UncachedTriState(Fact(wrappedTypeName_, "AreNotificationsDisplayed"),
                          [&] { return baseInstance_->AreNotificationsDisplayed(); });
}

DeviceText DeviceInfoCacheDecorator::CarrierName() {
  return CachedText(Fact(wrappedTypeName_, "CarrierName"), cache_.CarrierName,
                    [&] { return baseInstance_->CarrierName(); });
}

DeviceText DeviceInfoCacheDecorator::ConnectionType() {
  return UncachedText(
      Fact(wrappedTypeName_, "ConnectionType"), [&] { return baseInstance_->ConnectionType(); },
      TextRejection::NoneOrEmpty);
}

TriState DeviceInfoCacheDecorator::IsAdTrackingEnabled() {
  return UncachedTriState(Fact(wrappedTypeName_, "IsAdTrackingEnabled"),
                          [&] { return baseInstance_->IsAdTrackingEnabled(); });
}

DeviceText DeviceInfoCacheDecorator::LocaleCode() {
  return UncachedText(
      Fact(wrappedTypeName_, "LocaleCode"), [&] { return baseInstance_->LocaleCode(); }, TextRejection::NoneOrEmpty);
}

DeviceText DeviceInfoCacheDecorator::PreferredLanguage() {
  return UncachedText(
      Fact(wrappedTypeName_, "PreferredLanguage"), [&] { return baseInstance_->PreferredLanguage(); },
      TextRejection::NoneOrEmpty);
}

DeviceText DeviceInfoCacheDecorator::TimeZone() {
  return UncachedText(
      Fact(wrappedTypeName_, "TimeZone"), [&] { return baseInstance_->TimeZone(); }, TextRejection::NoneOrEmpty);
}

FormFactor DeviceInfoCacheDecorator::FormFactor() {
  if (cache_.FormFactor != qcp::FormFactor::NoValue) return cache_.FormFactor;
  const Fact fact(wrappedTypeName_, "FormFactor");
  auto answer = fact.Read([&] { return baseInstance_->FormFactor(); });
  if (!answer) return qcp::FormFactor::Unknown;
  if (*answer == qcp::FormFactor::NoValue) return fact.Rejected(kReturnedNoValue), qcp::FormFactor::Unknown;
  cache_.FormFactor = *answer;
  fact.Cached(*answer);
  return *answer;
}

Util::ClientId DeviceInfoCacheDecorator::ClientId() {
  if (cache_.ClientId) return *cache_.ClientId;
  const Fact fact(wrappedTypeName_, "ClientId");
  auto answer = fact.Read([&] { return baseInstance_->ClientId(); });
  if (!answer) return Util::ClientId::Unknown;
  cache_.ClientId = *answer;
  fact.Cached(*answer);
  return *answer;
}

DeviceText DeviceInfoCacheDecorator::OperatingSystem() {
  return CachedText(Fact(wrappedTypeName_, "OperatingSystem"), cache_.OperatingSystem,
                    [&] { return baseInstance_->OperatingSystem(); });
}

Platform DeviceInfoCacheDecorator::Platform() {
  return CachedEnumeration(Fact(wrappedTypeName_, "Platform"), cache_.Platform,
                           [&] { return baseInstance_->Platform(); });
}

DeviceText DeviceInfoCacheDecorator::Manufacturer() {
  return CachedText(Fact(wrappedTypeName_, "Manufacturer"), cache_.Manufacturer,
                    [&] { return baseInstance_->Manufacturer(); });
}

DeviceText DeviceInfoCacheDecorator::DeviceModel() {
  return CachedText(Fact(wrappedTypeName_, "DeviceModel"), cache_.DeviceModel,
                    [&] { return baseInstance_->DeviceModel(); });
}

DeviceText DeviceInfoCacheDecorator::DeviceUniqueIdentifier() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "DeviceUniqueIdentifier"), cache_.DeviceUniqueIdentifier,
                                    [&] { return baseInstance_->DeviceUniqueIdentifier(); });
}

DeviceText DeviceInfoCacheDecorator::UserAgent() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "UserAgent"), cache_.UserAgent,
                                    [&] { return baseInstance_->UserAgent(); });
}

DeviceText DeviceInfoCacheDecorator::DeviceName() {
  return UncachedText(
      Fact(wrappedTypeName_, "DeviceName"), [&] { return baseInstance_->DeviceName(); }, TextRejection::None, false);
}

double DeviceInfoCacheDecorator::DeviceMemoryMB() {
  return CachedNumber(
      Fact(wrappedTypeName_, "DeviceMemoryMB"), cache_.DeviceMemoryMB, [&] { return baseInstance_->DeviceMemoryMB(); },
      [](float cached) { return cached >= 0; });
}

double DeviceInfoCacheDecorator::CurrentMemoryMB() {
  return UncachedNumber(
      Fact(wrappedTypeName_, "CurrentMemoryMB"), [&] { return baseInstance_->CurrentMemoryMB(); }, kNegative);
}

double DeviceInfoCacheDecorator::RemainingMemoryMB() {
  return UncachedNumber(
      Fact(wrappedTypeName_, "RemainingMemoryMB"), [&] { return baseInstance_->RemainingMemoryMB(); },
      [](double) { return false; });
}

std::optional<Version> DeviceInfoCacheDecorator::OperatingSystemVersion() {
  if (cache_.OperatingSystemVersion) return cache_.OperatingSystemVersion;
  const Fact fact(wrappedTypeName_, "OperatingSystemVersion");
  auto answer = fact.Read([&] { return baseInstance_->OperatingSystemVersion(); });
  if (!answer) return std::nullopt;
  cache_.OperatingSystemVersion = *answer;
  fact.Cached(*answer);
  return *answer;
}

DeviceText DeviceInfoCacheDecorator::GPUManufacturer() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "GPUManufacturer"), cache_.GPUManufacturer,
                                    [&] { return baseInstance_->GPUManufacturer(); });
}

GPUArchitecture DeviceInfoCacheDecorator::GPUArchitecture() {
  return CachedEnumeration(Fact(wrappedTypeName_, "GPUArchitecture"), cache_.GPUArchitecture,
                           [&] { return baseInstance_->GPUArchitecture(); });
}

DeviceText DeviceInfoCacheDecorator::GPUName() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "GPUName"), cache_.GPUName,
                                    [&] { return baseInstance_->GPUName(); });
}

std::int32_t DeviceInfoCacheDecorator::GPUMemorySize() {
  return CachedNumber(
      Fact(wrappedTypeName_, "GPUMemorySize"), cache_.GPUMemorySize, [&] { return baseInstance_->GPUMemorySize(); },
      [](std::int32_t cached) { return cached >= 0; });
}

GPUMemoryType DeviceInfoCacheDecorator::GPUMemoryType() {
  return CachedEnumeration(Fact(wrappedTypeName_, "GPUMemoryType"), cache_.GPUMemoryType,
                           [&] { return baseInstance_->GPUMemoryType(); });
}

DeviceText DeviceInfoCacheDecorator::GPUDriverVersion() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "GPUDriverVersion"), cache_.GPUDriverVersion,
                                    [&] { return baseInstance_->GPUDriverVersion(); });
}

DeviceText DeviceInfoCacheDecorator::GPUDriverList() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "GPUDriverList"), cache_.GPUDriverList,
                                    [&] { return baseInstance_->GPUDriverList(); });
}

DeviceText DeviceInfoCacheDecorator::GraphicsApiName() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "GraphicsApiName"), cache_.GraphicsApiName,
                                    [&] { return baseInstance_->GraphicsApiName(); });
}

DeviceText DeviceInfoCacheDecorator::GraphicsApiVersion() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "GraphicsApiVersion"), cache_.GraphicsApiVersion,
                                    [&] { return baseInstance_->GraphicsApiVersion(); });
}

DeviceText DeviceInfoCacheDecorator::GraphicsApiFeatureLevel() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "GraphicsApiFeatureLevel"), cache_.GraphicsApiFeatureLevel,
                                    [&] { return baseInstance_->GraphicsApiFeatureLevel(); });
}

std::optional<std::vector<std::string>> DeviceInfoCacheDecorator::AudioDevices() {
  return ObjectOrFallback(
      Fact(wrappedTypeName_, "AudioDevices"), [&] { return baseInstance_->AudioDevices(); }, std::vector<std::string>(),
      LogLevel::Info);
}

DeviceText DeviceInfoCacheDecorator::AudioPrimaryInputDevice() {
  return UncachedText(
      Fact(wrappedTypeName_, "AudioPrimaryInputDevice"), [&] { return baseInstance_->AudioPrimaryInputDevice(); },
      TextRejection::Blank);
}

DeviceText DeviceInfoCacheDecorator::AudioPrimaryOutputDevice() {
  return UncachedText(
      Fact(wrappedTypeName_, "AudioPrimaryOutputDevice"), [&] { return baseInstance_->AudioPrimaryOutputDevice(); },
      TextRejection::Blank);
}

DeviceText DeviceInfoCacheDecorator::AudioPrimaryOutputChannels() {
  return UncachedText(
      Fact(wrappedTypeName_, "AudioPrimaryOutputChannels"), [&] { return baseInstance_->AudioPrimaryOutputChannels(); },
      TextRejection::Blank);
}

DeviceText DeviceInfoCacheDecorator::CPUManufacturerName() {
  return CachedTextOrUnknownForGood(
      Fact(wrappedTypeName_, "CPUManufacturerName"), cache_.CPUManufacturerName,
      [&] { return baseInstance_->CPUManufacturerName(); }, LogLevel::Info);
}

DeviceText DeviceInfoCacheDecorator::CPUArchitectureName() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "CPUArchitectureName"), cache_.CPUArchitectureName,
                                    [&] { return baseInstance_->CPUArchitectureName(); });
}

DeviceText DeviceInfoCacheDecorator::CPUProcessorName() {
  return CachedTextOrUnknownForGood(Fact(wrappedTypeName_, "CPUProcessorName"), cache_.CPUProcessorName,
                                    [&] { return baseInstance_->CPUProcessorName(); });
}

namespace {
constexpr auto kAtLeastOne = [](std::int32_t cached) { return cached >= 1; };
}  // namespace

std::int32_t DeviceInfoCacheDecorator::CPUMaxClockSpeedInMhz() {
  return CachedNumber(
      Fact(wrappedTypeName_, "CPUMaxClockSpeedInMhz"), cache_.CPUMaxClockSpeedInMhz,
      [&] { return baseInstance_->CPUMaxClockSpeedInMhz(); }, kAtLeastOne);
}

std::int32_t DeviceInfoCacheDecorator::CPUNumberOfPhysicalCores() {
  return CachedNumber(
      Fact(wrappedTypeName_, "CPUNumberOfPhysicalCores"), cache_.CPUNumberOfPhysicalCores,
      [&] { return baseInstance_->CPUNumberOfPhysicalCores(); }, kAtLeastOne);
}

std::int32_t DeviceInfoCacheDecorator::CPUNumberOfLogicalCores() {
  return CachedNumber(
      Fact(wrappedTypeName_, "CPUNumberOfLogicalCores"), cache_.CPUNumberOfLogicalCores,
      [&] { return baseInstance_->CPUNumberOfLogicalCores(); }, kAtLeastOne);
}

sys::Task<std::int32_t> DeviceInfoCacheDecorator::CPULoadPercentage() {
  const std::string typeName = wrappedTypeName_;
  auto failed = [typeName](const std::exception_ptr& error) {
    Fact(typeName, "CPULoadPercentage").Failed(error);
    return std::int32_t{-1};
  };
  try {
    // An empty task (no operation at all) fails here too.
    return baseInstance_->CPULoadPercentage().ContinueWith(
        [typeName, failed](const sys::Task<std::int32_t>& finished) {
          try {
            const std::int32_t percent = finished.Result();
            Fact(typeName, "CPULoadPercentage").Returned(percent);
            return percent;
          } catch (...) {
            return failed(std::current_exception());
          }
        });
  } catch (...) {
    return sys::Task<>::FromResult(failed(std::current_exception()));
  }
}

std::int32_t DeviceInfoCacheDecorator::DeviceBatteryLevelPercentage() {
  return UncachedNumber(
      Fact(wrappedTypeName_, "DeviceBatteryLevelPercentage"),
      [&] { return baseInstance_->DeviceBatteryLevelPercentage(); }, kNegative, kReturnedNegative, LogLevel::Warn);
}

PowerMode DeviceInfoCacheDecorator::DevicePowerMode() {
  return UncachedEnumeration<PowerMode>(Fact(wrappedTypeName_, "DevicePowerMode"),
                                        [&] { return baseInstance_->DevicePowerMode(); });
}

BatteryChargingStatus DeviceInfoCacheDecorator::DeviceBatteryChargingStatus() {
  return UncachedEnumeration<BatteryChargingStatus>(Fact(wrappedTypeName_, "DeviceBatteryChargingStatus"),
                                                    [&] { return baseInstance_->DeviceBatteryChargingStatus(); });
}

std::int32_t DeviceInfoCacheDecorator::DisplayCount() {
  return UncachedNumber(
      Fact(wrappedTypeName_, "DisplayCount"), [&] { return baseInstance_->DisplayCount(); }, kNegative);
}

std::optional<Size> DeviceInfoCacheDecorator::VirtualScreenSize() {
  return ObjectOrFallback(
      Fact(wrappedTypeName_, "VirtualScreenSize"), [&] { return baseInstance_->VirtualScreenSize(); }, Size());
}

std::optional<Size> DeviceInfoCacheDecorator::MainDisplaySize() {
  return ObjectOrFallback(
      Fact(wrappedTypeName_, "MainDisplaySize"), [&] { return baseInstance_->MainDisplaySize(); }, Size());
}

std::optional<Size> DeviceInfoCacheDecorator::MainDisplayPhysicalSize() {
  return ObjectOrFallback(
      Fact(wrappedTypeName_, "MainDisplayPhysicalSize"), [&] { return baseInstance_->MainDisplayPhysicalSize(); },
      Size());
}

std::optional<Rect> DeviceInfoCacheDecorator::MainDisplayNotchFrame() {
  return ObjectOrFallback(
      Fact(wrappedTypeName_, "MainDisplayNotchFrame"), [&] { return baseInstance_->MainDisplayNotchFrame(); }, Rect());
}

float DeviceInfoCacheDecorator::MainDisplayDpi() {
  return UncachedNumber(
      Fact(wrappedTypeName_, "MainDisplayDpi"), [&] { return baseInstance_->MainDisplayDpi(); }, kNegative);
}

std::int32_t DeviceInfoCacheDecorator::MainDisplayRefreshRate() {
  return UncachedNumber(
      Fact(wrappedTypeName_, "MainDisplayRefreshRate"), [&] { return baseInstance_->MainDisplayRefreshRate(); },
      kNegative);
}

std::int32_t DeviceInfoCacheDecorator::ScreenHeight() {
  if (cache_.screenHeight <= 0) CacheScreenHeight();
  return cache_.screenHeight;
}

std::int32_t DeviceInfoCacheDecorator::ScreenWidth() {
  if (cache_.screenWidth <= 0) CacheScreenWidth();
  return cache_.screenWidth;
}

double DeviceInfoCacheDecorator::ScreenDpi() {
  if (cache_.screenDPI <= 0) CacheScreenDPI();
  return cache_.screenDPI;
}

std::optional<std::vector<PhysicalMemoryInfo>> DeviceInfoCacheDecorator::PhysicalMemoryInfos() {
  const Fact fact(wrappedTypeName_, "PhysicalMemoryInfos");
  if (cache_.PhysicalMemoryInfos) {
    fact.Returned(*cache_.PhysicalMemoryInfos);
    return cache_.PhysicalMemoryInfos;
  }
  auto answer = fact.Read([&] { return baseInstance_->PhysicalMemoryInfos(); });
  if (!answer) {
    cache_.PhysicalMemoryInfos.emplace();
    return std::vector<PhysicalMemoryInfo>();
  }
  if (*answer) cache_.PhysicalMemoryInfos.emplace(**answer);
  fact.Cached(*answer);
  if (!*answer) return fact.Rejected(kReturnedNull), std::vector<PhysicalMemoryInfo>();
  fact.Returned(**answer);
  return *answer;
}

std::optional<MemoryUtilizationInfo> DeviceInfoCacheDecorator::MemoryUtilizationInfo() {
  return GetMemoryUtilizationInfo(MemoryUtilizationCounters::All);
}

std::optional<MemoryUtilizationInfo> DeviceInfoCacheDecorator::GetMemoryUtilizationInfo(
    MemoryUtilizationCounters counters) {
  return ObjectOrFallback(
      Fact(wrappedTypeName_, "GetMemoryUtilizationInfo"),
      [&] { return baseInstance_->GetMemoryUtilizationInfo(counters); }, qcp::MemoryUtilizationInfo());
}

float DeviceInfoCacheDecorator::TemperatureInCelsius() {
  return UncachedNumber(
      Fact(wrappedTypeName_, "TemperatureInCelsius"), [&] { return baseInstance_->TemperatureInCelsius(); },
      [](float celsius) { return celsius == -1000.0f; }, kReturnedNoValue);
}

ThermalState DeviceInfoCacheDecorator::ThermalState() {
  return UncachedEnumeration<qcp::ThermalState>(Fact(wrappedTypeName_, "ThermalState"),
                                                [&] { return baseInstance_->ThermalState(); });
}

std::optional<std::vector<DeviceStorageInfo>> DeviceInfoCacheDecorator::DeviceStorageInfos() {
  return ObjectOrFallback(
      Fact(wrappedTypeName_, "DeviceStorageInfos"), [&] { return baseInstance_->DeviceStorageInfos(); },
      std::vector<DeviceStorageInfo>());
}

std::optional<std::vector<DeviceControllerInfo>> DeviceInfoCacheDecorator::DeviceControllerInfos() {
  return ObjectOrFallback(
      Fact(wrappedTypeName_, "DeviceControllerInfos"), [&] { return baseInstance_->DeviceControllerInfos(); },
      std::vector<DeviceControllerInfo>());
}

DeviceText DeviceInfoCacheDecorator::AndroidId() {
  return CachedText(Fact(wrappedTypeName_, "AndroidId"), cache_.AndroidId, [&] { return baseInstance_->AndroidId(); });
}

DeviceText DeviceInfoCacheDecorator::GoogleAdvertisingId() {
  return UncachedText(
      Fact(wrappedTypeName_, "GoogleAdvertisingId"), [&] { return baseInstance_->GoogleAdvertisingId(); },
      TextRejection::None);
}

DeviceText DeviceInfoCacheDecorator::GoogleAppSetId() {
  return UncachedText(
      Fact(wrappedTypeName_, "GoogleAppSetId"), [&] { return baseInstance_->GoogleAppSetId(); }, TextRejection::None);
}

}  // namespace Qalvi::Core::Platform
