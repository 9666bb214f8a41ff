#pragma once

#include <string_view>

namespace TovelGames::Framework::Core::Network {

struct URCommonConsts {
  static constexpr std::string_view ServiceModuleName = "UnifiedRestApi";
  static constexpr std::string_view SdkVersion = "4.8.0";
  // The shared adapter's default time-out, in seconds.
  static constexpr float HttpTimeout = 30.0F;
  static constexpr float HttpShortTimeout = 15.0F;
};

}  // namespace TovelGames::Framework::Core::Network
