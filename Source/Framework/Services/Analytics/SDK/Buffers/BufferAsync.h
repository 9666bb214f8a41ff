#pragma once
// The file buffer of buffer type Async (1): the task thread has no reset event.

#include <memory>
#include <string_view>

#include "Source/Framework/Services/Analytics/SDK/Buffers/TaskQueueBuffer.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class BufferAsync final : public TaskQueueBuffer {
 public:
  // The file name in the persistent-data folder.
  BufferAsync(std::string_view fileName, std::shared_ptr<TAConfig> config,
              stavo::Ref<Adapters::ISceneAdapter> sceneAdapter, std::shared_ptr<Adapters::IHttpAdapter> httpAdapter);
  explicit BufferAsync(LegacyBufferParts parts);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
