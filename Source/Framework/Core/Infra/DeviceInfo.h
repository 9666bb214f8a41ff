#pragma once
// Static facts about the device, for requests and layout decisions.

#include <cstdint>
#include <string>

#include "Source/Framework/Core/Infra/Platform.h"

namespace TovelGames::Framework::Core::Infra {

class DeviceInfo {
 public:
  static constexpr std::int32_t PlatformForRestRequests = 3;

  static std::string Model();
  static Infra::Platform Platform() { return Platform::Android; }
  static bool IsPhoneX() { return false; }
  // The screen's diagonal exceeds 6 inches.
  static bool IsTablet();
  // A screen of `width` × `height` pixels at `dpi` (0 when unknown, taken as 96).
  static bool IsTabletScreen(int width, int height, float dpi);
};

}  // namespace TovelGames::Framework::Core::Infra
