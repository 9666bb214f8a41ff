/*
 * Names the stages of a service's life and gives the name table that turns a stage into its text
 * through sys::EnumNames.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "Base/TextForm.h"

namespace TovelGames::Framework::Core {

enum class ServiceStatus : std::int32_t {
  NotStarted = 0,
  Awaking = 1,
  Awake = 2,
  Starting = 3,
  Started = 4,
  Destroying = 5,
  Destroyed = 6,
};

}  // namespace TovelGames::Framework::Core

// The switch has no default: a value outside the enumeration falls through to the empty
// string_view, which callers can tell from a real name.
template <>
struct sys::EnumNames<TovelGames::Framework::Core::ServiceStatus> {
  static constexpr bool defined = true;
  static constexpr std::string_view Name(TovelGames::Framework::Core::ServiceStatus status) {
    using TovelGames::Framework::Core::ServiceStatus;
    switch (status) {
      case ServiceStatus::NotStarted: return "NotStarted";
      case ServiceStatus::Awaking: return "Awaking";
      case ServiceStatus::Awake: return "Awake";
      case ServiceStatus::Starting: return "Starting";
      case ServiceStatus::Started: return "Started";
      case ServiceStatus::Destroying: return "Destroying";
      case ServiceStatus::Destroyed: return "Destroyed";
    }
    return {};
  }
};
