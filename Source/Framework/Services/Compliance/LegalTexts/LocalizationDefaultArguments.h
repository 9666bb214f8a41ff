#pragma once
// The argument names whose values the compliance layer supplies itself.

#include <string_view>

namespace TovelGames::Framework::Services::Compliance {

struct LocalizationDefaultArguments {
  static constexpr std::string_view CompanyName = "CompanyName";
  static constexpr std::string_view AppName = "AppName";
  static constexpr std::string_view PlayerId = "PlayerId";
};

}  // namespace TovelGames::Framework::Services::Compliance
