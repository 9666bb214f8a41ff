/*
 * Names the environments and Context entries that steer the start of the gaming services.
 */
#pragma once

#include <array>
#include <string_view>

namespace TovelGames::Framework::Services::GamingServices {

struct StavoGamingServiceConsts {
  static constexpr std::string_view DefaultEnvironment = "production";
  // An override is compared exactly, case included: "dev" is taken, "Dev" is refused and
  // DefaultEnvironment stays.
  static constexpr std::array<std::string_view, 2> ValidEnvironmentNames = {"dev", "production"};

  struct Context {
    static constexpr std::string_view Name = "StavoGamingService";
    static constexpr std::string_view KeyEnvironmentOverride = "StavoGamingServiceEnvironmentOverride";
    static constexpr std::string_view KeyRetryUntilSuccess = "StavoGamingServiceRetryUntilSuccess";
  };
};

}  // namespace TovelGames::Framework::Services::GamingServices
