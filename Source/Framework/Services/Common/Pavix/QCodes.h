#pragma once
// The gateway's client ids, environments and envelope status codes.

#include <cstdint>
#include <optional>
#include <string>

namespace TovelGames::Framework::Services::Common {

struct QClientId {
  static constexpr std::int32_t DeviceIPhone = 2;
  static constexpr std::int32_t DeviceIPad = 25;
  static constexpr std::int32_t DeviceAndroidPhone = 3;
  static constexpr std::int32_t DeviceAndroidTablet = 13;
  // The tablet id on a tablet, else the phone id.
  static std::int32_t Value();
};

enum class QEnvironment : std::int32_t { Development = 0, Staging = 1, Production = 2 };
// The member's name in lower case; none for a value without a name.
std::optional<std::string> ToStringValue(QEnvironment environment);

enum class QStatusCode : std::int32_t { Ok = 0, Error = 1 };

}  // namespace TovelGames::Framework::Services::Common
