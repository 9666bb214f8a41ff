#pragma once
// The ten languages the compliance texts are written in.

#include <cstdint>

namespace TovelGames::Framework::Services::Compliance {

enum class LocalizationNames : std::int32_t {
  EN = 0,
  DE = 1,
  ES = 2,
  FR = 3,
  IT = 4,
  CH = 5,
  JP = 6,
  KR = 7,
  RU = 8,
  CH_TW = 9,
};

}  // namespace TovelGames::Framework::Services::Compliance
