/*
 * Holds one compile-time version string for the store's code to share.
 */
#pragma once

#include <string_view>

namespace TovelGames::Framework::Services::Store {

struct StoreServiceConsts {
  static constexpr std::string_view SdkVersion = "4.8.0";
};

}  // namespace TovelGames::Framework::Services::Store
