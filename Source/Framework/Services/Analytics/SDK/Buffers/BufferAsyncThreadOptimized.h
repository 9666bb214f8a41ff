#pragma once
// The file buffer of buffer type AsyncThreadOptimized (2): the task thread sleeps while nothing is pending.

#include <memory>
#include <string_view>

#include "Source/Framework/Services/Analytics/SDK/Buffers/TaskQueueBuffer.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class BufferAsyncThreadOptimized final : public TaskQueueBuffer {
 public:
  // The file name in the persistent-data folder.
  BufferAsyncThreadOptimized(std::string_view fileName, std::shared_ptr<TAConfig> config,
                             stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                             std::shared_ptr<Adapters::IHttpAdapter> httpAdapter);
  explicit BufferAsyncThreadOptimized(LegacyBufferParts parts);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
