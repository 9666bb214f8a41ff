/*
 * Maps a buffer type to a newly built event buffer that the caller owns. It must agree with
 * TAnalytics::InitAdapter, which picks the upload adapter from the same type.
 */
#include "Source/Framework/Services/Analytics/SDK/TAnalyticsBuffers.h"

#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferAsync.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferAsyncThreadOptimized.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferAsyncThreadOptimizedWithWXINF4275Fix.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferSync.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/BufferThreadedSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

std::unique_ptr<IBuffer> CreateBuffer(Enums::BufferType type, std::string_view fileName,
                                      const std::shared_ptr<TAConfig>& config,
                                      const stavo::Ref<Adapters::ISceneAdapter>& sceneAdapter,
                                      const std::shared_ptr<Adapters::IHttpAdapter>& httpAdapter) {
  switch (type) {
    case Enums::BufferType::Async:
      return std::make_unique<BufferAsync>(fileName, config, sceneAdapter, httpAdapter);
    case Enums::BufferType::AsyncThreadOptimized:
      return std::make_unique<BufferAsyncThreadOptimized>(fileName, config, sceneAdapter, httpAdapter);
    case Enums::BufferType::AsyncThreadSqlite:
      // This buffer takes no scene adapter and receives the file name as its own string, where the
      // others are passed the view.
      return std::make_unique<BufferThreadedSqlite>(std::string(fileName), config, httpAdapter);
    case Enums::BufferType::AsyncThreadOptimized_WithWXINF4275Fix:
      return std::make_unique<BufferAsyncThreadOptimizedWithWXINF4275Fix>(fileName, config, sceneAdapter, httpAdapter);
    // Covers the synchronous type as well as values outside the enum, so the function returns a
    // buffer for whatever number a configuration holds and TAnalytics can use the result without a
    // null check.
    default:
      return std::make_unique<BufferSync>(fileName, config, sceneAdapter, httpAdapter);
  }
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
