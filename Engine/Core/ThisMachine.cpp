// The machine facts as this Linux machine tells them: uname, /proc, /sys, /etc and its network interfaces.

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <charconv>
#include <memory>
#include <mutex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "Engine/Core/MachineFacts.h"
#include "Engine/Core/NetworkInterfaces.h"
#include "Engine/Core/SystemInfo.h"

namespace stavo {
namespace {

// The result is a view into the argument's characters, so the text must outlive it.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text has to leave here, because substr would throw for a start of npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The value of the first "key<sep>value" line of a file whose key is `key`, trimmed.
std::optional<std::string> FieldOf(const std::filesystem::path& file, std::string_view key, char separator) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(separator);
    // Only the first separator splits the line, so the value may contain more of them. Trimming
    // the key lets "cpu MHz" match although /proc/cpuinfo pads it with tabs before the colon. A
    // file that cannot be opened yields no lines and so no value.
    if (at == std::string::npos || Trim(std::string_view(line).substr(0, at)) != key) continue;
    return std::string(Trim(std::string_view(line).substr(at + 1)));
  }
  return std::nullopt;
}

// A missing or empty file gives nullopt, while a blank first line gives an empty string; callers
// that need text check for both.
std::optional<std::string> FirstLineOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  return std::string(Trim(line));
}

// The leading number of a text ("16334228 kB" gives 16334228), locale-free.
template <class N>
std::optional<N> LeadingNumber(std::string_view text) {
  text = Trim(text);
  N value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text without a number at its start and a number too large for N both end here, so the caller
  // never sees a half-read value.
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

// A "/proc/meminfo" line in megabytes.
std::optional<double> MemInfoMB(std::string_view key) {
  const auto field = FieldOf("/proc/meminfo", key, ':');
  if (!field) return std::nullopt;
  // Read as a double so that the division keeps its fraction: 16334228 kB gives about 15951.39 MB,
  // which ReadThisMachine cuts to 15951 for the total.
  const auto kilobytes = LeadingNumber<double>(*field);
  if (!kilobytes) return std::nullopt;
  return *kilobytes / 1024.0;
}

std::string HostName() {
  char name[256] = {};
  // Passing one byte less than the buffer holds keeps the last zero in place, so the name is
  // terminated even if it was cut short.
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::string OperatingSystemText(const utsname& system) {
  std::string text = system.sysname;
  std::string_view kernel(system.release);
  // Keeps the leading digits and dots of the release: "6.8.0-45-generic" becomes "6.8.0".
  kernel = kernel.substr(0, kernel.find_first_not_of("0123456789."));
  if (!kernel.empty()) text += " " + std::string(kernel);
  if (auto pretty = FieldOf("/etc/os-release", "PRETTY_NAME", '=')) {
    std::string_view name(*pretty);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    text += " " + std::string(name);
  }
  return text;
}

// TZ, then /etc/timezone, then the zone /etc/localtime links to; "Local" when none says.
std::string TimeZoneId() {
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
    std::string_view id(tz);
    // POSIX allows a colon before the zone, so ":Europe/Berlin" gives "Europe/Berlin". A value
    // that is then empty or an absolute path is no zone id and falls through to the files.
    if (id.front() == ':') id.remove_prefix(1);
    if (!id.empty() && id.front() != '/') return std::string(id);
  }
  if (auto id = FirstLineOf("/etc/timezone"); id && !id->empty()) return *id;
  std::error_code error;
  const auto target = std::filesystem::read_symlink("/etc/localtime", error).generic_string();
  // The 9 is the length of "zoneinfo/": "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin".
  // If /etc/localtime is not a link, read_symlink sets the error instead of throwing.
  if (const auto at = target.find("zoneinfo/"); !error && at != std::string::npos) return target.substr(at + 9);
  return "Local";
}

BatteryFacts ReadBattery() {
  std::error_code error;
  // With the error code given, a missing directory makes an empty range instead of an exception,
  // and the default facts are returned. Only the first supply of type Battery is reported.
  for (const auto& supply : std::filesystem::directory_iterator("/sys/class/power_supply", error)) {
    if (FirstLineOf(supply.path() / "type") != "Battery") continue;
    BatteryFacts battery;
    if (auto capacity = FirstLineOf(supply.path() / "capacity")) {
      // A capacity of 87 becomes 0.87; when it cannot be read, the level keeps its default.
      if (auto percent = LeadingNumber<int>(*capacity)) battery.level = static_cast<float>(*percent) / 100.0f;
    }
    const auto status = FirstLineOf(supply.path() / "status").value_or("");
    if (status == "Charging") battery.status = BatteryStatus::Charging;
    if (status == "Discharging") battery.status = BatteryStatus::Discharging;
    if (status == "Not charging") battery.status = BatteryStatus::NotCharging;
    if (status == "Full") battery.status = BatteryStatus::Full;
    return battery;
  }
  return {};
}

// The process's resident memory, which stands for both "System Used Memory" and "Total Used Memory".
std::int64_t MemoryCounter(std::string_view counterName) {
  if (counterName != "System Used Memory" && counterName != "Total Used Memory") return 0;
  // "VmRSS: 20480 kB" gives 20971520 bytes. An unknown counter name and an unreadable field both
  // give 0.
  const auto field = FieldOf("/proc/self/status", "VmRSS", ':');
  const auto kilobytes = field ? LeadingNumber<std::int64_t>(*field) : std::nullopt;
  return kilobytes ? *kilobytes * 1024 : 0;
}

// mallinfo2 counts in size_t, so heaps beyond 2 GB do not overflow as they would in the int fields
// of mallinfo.
std::int64_t HeapAllocatedBytes() { return static_cast<std::int64_t>(::mallinfo2().uordblks); }

// The framework asks every few frames; the interfaces are listed at most once a second.
class CachedReachability {
 public:
  NetworkReachability Read() {
    const auto now = std::chrono::steady_clock::now();
    // The lock is held while the interfaces are listed, so concurrent callers wait and share one
    // listing. The time was taken before the lock; a caller that waited may see a negative age,
    // which counts as fresh.
    std::lock_guard lock(mutex_);
    // The flag forces the first listing, since readAt_ holds no real time until then.
    if (!read_ || now - readAt_ >= std::chrono::seconds(1)) {
      value_ = ReachabilityFromThisMachine();
      readAt_ = now;
      read_ = true;
    }
    return value_;
  }

 private:
  std::mutex mutex_;
  std::chrono::steady_clock::time_point readAt_;
  NetworkReachability value_ = NetworkReachability::NotReachable;
  bool read_ = false;
};

}  // namespace

MachineFacts Machine::ReadThisMachine() {
  MachineFacts facts;
  facts.deviceModel = SystemInfo::deviceModel();
  facts.deviceName = HostName();
  utsname system{};
  // If uname fails, the four system fields keep their defaults and the remaining facts are still
  // gathered.
  if (::uname(&system) == 0) {
    facts.operatingSystemFamily = OperatingSystemFamily::Linux;
    facts.operatingSystem = OperatingSystemText(system);
    facts.operatingSystemRelease = system.release;
    facts.processorArchitecture = system.machine;
  }
  facts.processorType = FieldOf("/proc/cpuinfo", "model name", ':').value_or("");
  facts.processorVendor = FieldOf("/proc/cpuinfo", "vendor_id", ':').value_or("");
  // /proc/cpuinfo repeats its fields for each processor; FieldOf stops at the first, so this is
  // the first processor's clock at the moment of reading.
  if (auto mhz = FieldOf("/proc/cpuinfo", "cpu MHz", ':')) {
    facts.processorFrequencyMHz = static_cast<std::int32_t>(LeadingNumber<double>(*mhz).value_or(0));
  }
  facts.processorCount = static_cast<std::int32_t>(std::thread::hardware_concurrency());
  facts.systemMemorySizeMB = static_cast<std::int32_t>(MemInfoMB("MemTotal").value_or(0));
  facts.timeZoneId = TimeZoneId();
  // The facts that change while running are stored as callables and read anew on request; the
  // values above are read once, here.
  facts.battery = ReadBattery;
  facts.availableMemoryMB = [] { return MemInfoMB("MemAvailable").value_or(0); };
  facts.heapAllocatedBytes = HeapAllocatedBytes;
  facts.memoryCounter = MemoryCounter;
  // The mutex makes the cache non-copyable, so a shared pointer keeps the lambda copyable. Copies
  // share one cache and its one-second limit.
  facts.internetReachability = [cache = std::make_shared<CachedReachability>()] { return cache->Read(); };
  return facts;
}

}  // namespace stavo
