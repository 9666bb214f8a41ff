#pragma once

namespace TovelGames::Framework::Services::Analytics::SDK::Enums {

// Which collection endpoint the SDK uploads to; the SDK's own, not the framework's environment.
enum class Environment {
  Sandbox = 0,
  Production = 1,
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Enums
