/*
 * Identifies each setting by an int32-backed value and specialises EnumMembers to pair it with its
 * text.
 */
#pragma once
// The player's settings.

#include <array>
#include <cstdint>

#include "Source/Framework/Core/Extensions/EnumMembers.h"

namespace TovelGames::Framework::Services::Settings {

enum class SettingsType : std::int32_t {
  LANGUAGE = 0,
  SFX = 1,
  ADS_ENABLED = 2,
};

}  // namespace TovelGames::Framework::Services::Settings

namespace TovelGames::Framework::Core {

template <>
struct EnumMembers<Services::Settings::SettingsType> {
  using Type = Services::Settings::SettingsType;
  // The 3 is kept by hand: a new setting needs an entry here and a larger size.
  static constexpr std::array<EnumMember<Type>, 3> list{{
      {Type::LANGUAGE, "LANGUAGE"},
      {Type::SFX, "SFX"},
      {Type::ADS_ENABLED, "ADS_ENABLED"},
  }};
};

}  // namespace TovelGames::Framework::Core
