#pragma once
// The per-test paths of the AB-test back-end: the key is one percent-encoded path segment, an absent
// key leaves it empty.

#include <optional>
#include <string>

#include "Base/Format.h"
#include "Base/PercentEncoding.h"
#include "Source/Framework/Services/ABTest/Api/ABTestServiceConsts.h"

namespace TovelGames::Framework::Services::ABTest {

inline std::string NotifyStatusPath(const std::optional<std::string>& testKey) {
  return sys::Format(ABTestServiceConsts::Api::NotifyStatusEndpoint,
                     {sys::PercentEncodePathSegment(testKey.value_or(""))});
}

inline std::string GetTestPath(const std::optional<std::string>& testKey) {
  return sys::Format(ABTestServiceConsts::Api::GetTestEndpoint,
                     {sys::PercentEncodePathSegment(testKey.value_or(""))});
}

}  // namespace TovelGames::Framework::Services::ABTest
