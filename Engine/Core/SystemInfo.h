#pragma once
// Facts about the device the engine runs on, as the engine's static system API.

#include <string>

namespace stavo {

class SystemInfo {
 public:
  // "Linux Desktop" on this stand-in.
  static std::string deviceModel();
};

}  // namespace stavo
