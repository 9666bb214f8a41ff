#pragma once
// Facts about the machine the engine runs on: hardware, operating system, graphics device, displays,
// input devices, battery, memory counters and the network's reachability. Read from this machine once, on
// first use; the facts that change while the program runs (battery, memory in use, reachability) are
// functions asked on every read. Tests
// replace the whole set for a scope with ScopedMachineFacts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/ApplicationInfo.h"

namespace stavo {

enum class OperatingSystemFamily { Other, MacOSX, Windows, Linux };

// "Other", "MacOSX", "Windows", "Linux".
std::string_view OperatingSystemFamilyName(OperatingSystemFamily family);

// The graphics API a device renders with; Null when there is no graphics device (headless).
enum class GraphicsDeviceType {
  Null,
  Direct3D11,
  Direct3D12,
  OpenGLES2,
  OpenGLES3,
  OpenGLCore,
  Metal,
  Vulkan,
  Switch,
  XboxOne,
  XboxOneD3D12,
  GameCoreXboxOne,
  GameCoreXboxSeries,
  PlayStation4,
  PlayStation5,
  PlayStation5NGGC,
  WebGPU
};

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

struct BatteryFacts {
  // A fraction from 0 to 1; -1 when the machine cannot tell.
  float level = -1;
  BatteryStatus status = BatteryStatus::Unknown;
};

struct GraphicsFacts {
  GraphicsDeviceType deviceType = GraphicsDeviceType::Null;
  std::string deviceVendor;
  std::string deviceName = "Null Device";
  // Such as "OpenGL ES 3.2 V@415.0" or "Direct3D 11.0 [level 11.1]".
  std::string deviceVersion;
  std::int32_t memorySizeMB = 0;
};

struct RefreshRate {
  std::uint32_t numerator = 60;
  std::uint32_t denominator = 1;
};

// A display cut-out, in screen pixels.
struct CutoutRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

struct DisplayFacts {
  std::int32_t displayCount = 1;
  RefreshRate refreshRate;
  std::vector<CutoutRect> cutouts;
};

struct InputDeviceFacts {
  bool mousePresent = false;
  bool touchSupported = true;
  // The legacy input's joystick names, in its order; empty names are kept.
  std::vector<std::string> joystickNames;
};

struct MachineFacts {
  std::string deviceModel;
  std::string deviceName;
  OperatingSystemFamily operatingSystemFamily = OperatingSystemFamily::Other;
  // Name and version, such as "Linux 6.1 Debian GNU/Linux 12 (bookworm)".
  std::string operatingSystem;
  // The kernel's release, such as "6.1.0-18-amd64".
  std::string operatingSystemRelease;
  std::string processorType;
  std::string processorVendor;
  // Such as "x86_64".
  std::string processorArchitecture;
  std::int32_t processorFrequencyMHz = 0;
  std::int32_t processorCount = 0;
  std::int32_t systemMemorySizeMB = 0;
  // Such as "Europe/Berlin"; "Local" when the machine does not say.
  std::string timeZoneId = "Local";
  GraphicsFacts graphics;
  DisplayFacts display;
  InputDeviceFacts input;
  std::function<BatteryFacts()> battery = [] { return BatteryFacts{}; };
  // Megabytes the system could still hand out.
  std::function<double()> availableMemoryMB = [] { return 0.0; };
  // Bytes the program's heap has handed out and not taken back.
  std::function<std::int64_t()> heapAllocatedBytes = [] { return std::int64_t{0}; };
  // The current value of a memory-profiler counter ("System Used Memory"), bytes; 0 for a counter
  // the machine does not measure.
  std::function<std::int64_t(std::string_view counterName)> memoryCounter = [](std::string_view) {
    return std::int64_t{0};
  };
  // Whether a network can be reached now (this machine: from its interfaces, at most a second old). Any
  // thread.
  std::function<NetworkReachability()> internetReachability = [] {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
  };
};

class Machine {
 public:
  // The facts in force: this machine's, or those of the innermost ScopedMachineFacts. Any thread.
  static std::shared_ptr<const MachineFacts> Facts();
  // What this machine says, read afresh.
  static MachineFacts ReadThisMachine();

 private:
  friend class ScopedMachineFacts;
  static std::shared_ptr<const MachineFacts> Replace(std::shared_ptr<const MachineFacts> facts);
};

// Tests: the given facts are in force until the scope ends.
class ScopedMachineFacts {
 public:
  explicit ScopedMachineFacts(MachineFacts facts);
  ~ScopedMachineFacts();
  ScopedMachineFacts(const ScopedMachineFacts&) = delete;
  ScopedMachineFacts& operator=(const ScopedMachineFacts&) = delete;

 private:
  std::shared_ptr<const MachineFacts> previous_;
};

}  // namespace stavo
