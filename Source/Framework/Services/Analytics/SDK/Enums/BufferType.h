#pragma once

namespace TovelGames::Framework::Services::Analytics::SDK::Enums {

// Which event buffer the SDK builds; a value outside the list builds the synchronous one.
enum class BufferType {
  Sync = 0,
  Async = 1,
  AsyncThreadOptimized = 2,
  AsyncThreadSqlite = 3,
  AsyncThreadOptimized_WithWXINF4275Fix = 100,
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Enums
