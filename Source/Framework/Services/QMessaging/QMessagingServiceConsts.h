#pragma once
// The module's name and version as the parent company knows them.

namespace TovelGames::Framework::Services::QMessaging {

struct QMessagingServiceConsts {
  static constexpr const char* ServiceModuleName = "QMESSAGING";
  static constexpr const char* SdkVersion = "1.6.0";
};

}  // namespace TovelGames::Framework::Services::QMessaging
