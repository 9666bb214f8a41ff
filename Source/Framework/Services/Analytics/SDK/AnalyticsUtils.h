#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Analytics::SDK {

class AnalyticsUtils {
 public:
  // The wall clock's UTC now as whole Unix seconds, rounded down.
  static std::int64_t GetTime();
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
