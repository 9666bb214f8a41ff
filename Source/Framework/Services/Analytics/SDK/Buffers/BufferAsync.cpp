/*
 * Forwards to TaskQueueBuffer with the reset event and the clean-up both off, so the task thread
 * checks its queue about once a millisecond, even when idle.
 */
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferAsync.h"

#include <utility>

namespace TovelGames::Framework::Services::Analytics::SDK {

BufferAsync::BufferAsync(std::string_view fileName, std::shared_ptr<TAConfig> config,
                         stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                         std::shared_ptr<Adapters::IHttpAdapter> httpAdapter)
    : BufferAsync(LegacyBufferParts::InPersistentData(fileName, std::move(config), std::move(sceneAdapter),
                                                      std::move(httpAdapter))) {}

// With the clean-up off, Persistency is not consulted and may stay null.
BufferAsync::BufferAsync(LegacyBufferParts parts)
    : TaskQueueBuffer(std::move(parts), TaskQueueBufferBehaviour{false, false, ""}) {}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
