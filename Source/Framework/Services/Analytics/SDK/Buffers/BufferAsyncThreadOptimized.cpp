/*
 * Forwards to TaskQueueBuffer with the reset event on and the clean-up off, so the task thread
 * blocks once no task or stored event is left.
 */
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferAsyncThreadOptimized.h"

#include <utility>

namespace TovelGames::Framework::Services::Analytics::SDK {

BufferAsyncThreadOptimized::BufferAsyncThreadOptimized(std::string_view fileName, std::shared_ptr<TAConfig> config,
                                                       stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                                                       std::shared_ptr<Adapters::IHttpAdapter> httpAdapter)
    : BufferAsyncThreadOptimized(LegacyBufferParts::InPersistentData(
          fileName, std::move(config), std::move(sceneAdapter), std::move(httpAdapter))) {}

// The first flag also sets the pause between tasks to 16 ms instead of 1 ms.
BufferAsyncThreadOptimized::BufferAsyncThreadOptimized(LegacyBufferParts parts)
    : TaskQueueBuffer(std::move(parts), TaskQueueBufferBehaviour{true, false, ""}) {}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
