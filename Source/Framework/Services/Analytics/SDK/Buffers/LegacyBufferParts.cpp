/*
 * Gathers the caller's adapters and settings, a resolved file path and the default cipher into one
 * value, from which the buffers are then constructed.
 */
#include "Source/Framework/Services/Analytics/SDK/Buffers/LegacyBufferParts.h"

#include <utility>

#include "Source/Framework/Services/Analytics/SDK/BufferFile.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

LegacyBufferParts LegacyBufferParts::InPersistentData(std::string_view fileName, std::shared_ptr<TAConfig> config,
                                                      stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                                                      std::shared_ptr<Adapters::IHttpAdapter> httpAdapter,
                                                      std::shared_ptr<Persistence::IPersistencyService> persistency) {
  // The values are matched by position, so they must follow the order in which the struct declares
  // its members.
  return LegacyBufferParts{
      BufferFile::PathFor(fileName),         std::move(config),     std::move(sceneAdapter), std::move(httpAdapter),
      Libraries::AnalyticsCipher::Default(), std::move(persistency)};
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
