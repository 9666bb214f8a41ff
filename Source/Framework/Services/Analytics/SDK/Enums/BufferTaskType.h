#pragma once

namespace TovelGames::Framework::Services::Analytics::SDK::Enums {

// The work items of the task-based file buffers.
enum class BufferTaskType {
  Add = 0,
  RemoveHead = 1,
  Persist = 2,
  Send = 3,
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Enums
