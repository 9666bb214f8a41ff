#pragma once
// Texts shared by every device-information implementation.

#include <string>
#include <string_view>

namespace Qalvi::Core::Platform {

class DeviceInfoConstants {
 public:
  // The text of TriState::Unknown ("Unknown"): what a textual fact answers when the platform cannot tell.
  static const std::string& UnknownValue();
  // The advertising identifier of a user who limits ad tracking.
  static constexpr std::string_view ZeroedIDFA = "00000000-0000-0000-0000-000000000000";
};

// How a controller was detected.
class DeviceInfoApiMethod {
 public:
  static constexpr std::string_view StavoInputSystem = "stavo-inputsystem";
  static constexpr std::string_view StavoLegacyInputManager = "stavo-legacy";
  static constexpr std::string_view NativeWMI = "native-wmi";
  static constexpr std::string_view Other = "other";
};

}  // namespace Qalvi::Core::Platform
