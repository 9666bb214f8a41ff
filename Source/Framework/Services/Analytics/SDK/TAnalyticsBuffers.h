#pragma once
// The event buffer the SDK builds for a buffer type.

#include <memory>
#include <string_view>

#include "Engine/Scene/Ref.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/IHttpAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/ISceneAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Enums/BufferType.h"
#include "Source/Framework/Services/Analytics/SDK/IBuffer.h"
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

// The SQLite buffer for AsyncThreadSqlite, a file buffer for the others; Sync for an unknown type.
std::unique_ptr<IBuffer> CreateBuffer(Enums::BufferType type, std::string_view fileName,
                                      const std::shared_ptr<TAConfig>& config,
                                      const stavo::Ref<Adapters::ISceneAdapter>& sceneAdapter,
                                      const std::shared_ptr<Adapters::IHttpAdapter>& httpAdapter);

}  // namespace TovelGames::Framework::Services::Analytics::SDK
