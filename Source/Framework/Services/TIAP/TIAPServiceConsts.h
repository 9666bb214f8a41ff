#pragma once

#include <string_view>

namespace TovelGames::Framework::Services::TIAP {

struct TIAPServiceConsts {
  static constexpr std::string_view SdkVersion = "1.6.0";
  static constexpr std::string_view ServiceModuleName = "TIAP";
  static constexpr std::string_view PersistencyKeyScreenData = "IAPServiceScreenData";
  // The kept verdict is plain JSON a player could edit offline: its tag under the install's key sits
  // beside it, and a verdict without a matching tag counts as none.
  static constexpr std::string_view PersistencyKeyScreenDataTag = "IAPServiceScreenDataTag";
  static constexpr std::string_view AnalyticsReportStatueEnabled = "enabled";
  static constexpr std::string_view AnalyticsReportStatueBlocked = "blocked";
};

}  // namespace TovelGames::Framework::Services::TIAP
