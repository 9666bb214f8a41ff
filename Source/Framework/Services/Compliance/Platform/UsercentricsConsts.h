#pragma once
// The consent-management vendor's SDK version the app is built against.

#include <string_view>

namespace TovelGames::Framework::Services::Compliance {

struct UsercentricsConsts {
  static constexpr std::string_view SdkVersion = "2.15.4";
};

}  // namespace TovelGames::Framework::Services::Compliance
