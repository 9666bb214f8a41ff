/*
 * Holds the SDK's version as a compile-time string.
 */
#pragma once

#include <string_view>

namespace TovelGames::Framework::Core::Logging {

struct LoggerConsts {
  static constexpr std::string_view SdkVersion = "4.2.0";
};

}  // namespace TovelGames::Framework::Core::Logging
