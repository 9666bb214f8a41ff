#pragma once

#include <optional>
#include <utility>

#include "Source/Framework/Services/Analytics/SDK/Enums/BufferTaskType.h"
#include "Source/Framework/Services/Analytics/SDK/Event.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

// One work item of a task-based file buffer; only Add carries an event.
struct BufferTask {
  BufferTask(Enums::BufferTaskType type, std::optional<Event> actionEvent)
      : Type(type), TaskEvent(std::move(actionEvent)) {}

  Enums::BufferTaskType Type;
  std::optional<Event> TaskEvent;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
