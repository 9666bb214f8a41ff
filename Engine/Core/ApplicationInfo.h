#pragma once
// Facts about the running application, fixed when the engine starts (is-playing and the network's
// reachability aside).

#include <optional>
#include <string>
#include <string_view>

namespace stavo {

// This engine layer's own version, as the platform SDKs that ask for it are told.
inline constexpr std::string_view kEngineVersion = "1.0.0";

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, LinuxEditor, WindowsEditor, OSXEditor };

// "android", "ios", "linux", "editor".
std::string_view PlatformWireName(RuntimePlatform platform);
bool IsEditor(RuntimePlatform platform);

// How the platform says the internet can be reached.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct ApplicationInfo {
  std::string companyName = "TovelGames";
  std::string productName = "Plovix";
  std::string version = "1.0.0";
  std::string identifier = "com.tovelgames.plovix";
  // The shipped paths are the Android ones; unit tests may pick another platform.
  RuntimePlatform platform = RuntimePlatform::Android;
  // False only in tests of code that behaves differently outside play mode.
  bool isPlaying = true;
  // None: the machine's (Machine::Facts()); a value holds until changed, as tests do while the engine runs.
  std::optional<NetworkReachability> internetReachability;
};

}  // namespace stavo
