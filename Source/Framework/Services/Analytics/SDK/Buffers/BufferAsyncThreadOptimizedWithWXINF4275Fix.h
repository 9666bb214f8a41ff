#pragma once
// The file buffer of buffer type AsyncThreadOptimized_WithWXINF4275Fix (100): as AsyncThreadOptimized, on a named
// thread, with a one-time clean-up of the events of an old asset-bundle fault (remembered in the persistence service).

#include <memory>
#include <string_view>

#include "Source/Framework/Services/Analytics/SDK/Buffers/TaskQueueBuffer.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class BufferAsyncThreadOptimizedWithWXINF4275Fix final : public TaskQueueBuffer {
 public:
  // The file name in the persistent-data folder.
  BufferAsyncThreadOptimizedWithWXINF4275Fix(std::string_view fileName, std::shared_ptr<TAConfig> config,
                                             stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                                             std::shared_ptr<Adapters::IHttpAdapter> httpAdapter);
  explicit BufferAsyncThreadOptimizedWithWXINF4275Fix(LegacyBufferParts parts);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
