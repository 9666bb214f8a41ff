/*
 * Fixed strings for the SDK version and for the name and keys of the "ctx/coreapp" context, which
 * CoreAppContextInitializer fills.
 */
#pragma once

#include <string_view>

namespace TovelGames::Framework::Core::App {

struct CoreAppConsts {
  static constexpr std::string_view SdkVersion = "4.21.0";

  struct Context {
    static constexpr std::string_view Name = "ctx/coreapp";
    static constexpr std::string_view KeyTVAppId = "tvappid";
    static constexpr std::string_view KeyAppRunMode = "apprunmode";
  };
};

}  // namespace TovelGames::Framework::Core::App
