/*
 * Sets up the task-queue buffer with the reset event, the load-time clean-up and a thread name,
 * and fetches the persistence service that the clean-up needs.
 */
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferAsyncThreadOptimizedWithWXINF4275Fix.h"

#include <utility>

#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

namespace {

// Null when no service is registered; the load then skips the clean-up and keeps the events it
// would have dropped.
std::shared_ptr<Persistence::IPersistencyService> RegisteredPersistency() {
  const auto& locator = Core::ServiceLocator::Instance();
  return locator.HasService<Persistence::IPersistencyService>() ? locator.GetService<Persistence::IPersistencyService>()
                                                                : nullptr;
}

}  // namespace

BufferAsyncThreadOptimizedWithWXINF4275Fix::BufferAsyncThreadOptimizedWithWXINF4275Fix(
    std::string_view fileName, std::shared_ptr<TAConfig> config, stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
    std::shared_ptr<Adapters::IHttpAdapter> httpAdapter)
    : BufferAsyncThreadOptimizedWithWXINF4275Fix(LegacyBufferParts::InPersistentData(
          fileName, std::move(config), std::move(sceneAdapter), std::move(httpAdapter), RegisteredPersistency())) {}

// Parts passed in directly must carry their own Persistency for the clean-up to run.
BufferAsyncThreadOptimizedWithWXINF4275Fix::BufferAsyncThreadOptimizedWithWXINF4275Fix(LegacyBufferParts parts)
    : TaskQueueBuffer(std::move(parts), TaskQueueBufferBehaviour{true, true, "Analytics Buffer Optimized"}) {}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
