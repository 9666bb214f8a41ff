#pragma once
// The per-test paths of the AB-test back-end; an absent key leaves its segment empty.

#include <optional>
#include <string>

#include "Base/Format.h"
#include "Source/Framework/Services/ABTest/Api/ABTestServiceConsts.h"

namespace TovelGames::Framework::Services::ABTest {

inline std::string NotifyStatusPath(const std::optional<std::string>& testKey) {
  return sys::Format(ABTestServiceConsts::Api::NotifyStatusEndpoint, {testKey.value_or("")});
}

inline std::string GetTestPath(const std::optional<std::string>& testKey) {
  return sys::Format(ABTestServiceConsts::Api::GetTestEndpoint, {testKey.value_or("")});
}

}  // namespace TovelGames::Framework::Services::ABTest
