#pragma once
// What every legacy file buffer is built from.

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scene/Ref.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/IHttpAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/ISceneAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

struct LegacyBufferParts {
  // The file name in the persistent-data folder and the default cipher.
  static LegacyBufferParts InPersistentData(std::string_view fileName, std::shared_ptr<TAConfig> config,
                                            stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                                            std::shared_ptr<Adapters::IHttpAdapter> httpAdapter,
                                            std::shared_ptr<Persistence::IPersistencyService> persistency = nullptr);

  // The buffer file's full path (BufferFile::PathFor of the facade's file name).
  std::string FilePath;
  std::shared_ptr<TAConfig> Config;
  // Hosts the per-frame upload routine; the engine owns it.
  stavo::Ref<Adapters::ISceneAdapter> SceneAdapter;
  std::shared_ptr<Adapters::IHttpAdapter> HttpAdapter;
  Libraries::AnalyticsCipher Cipher = Libraries::AnalyticsCipher::Default();
  // Where the asset-bundle clean-up remembers that it ran; the clean-up is skipped without one.
  std::shared_ptr<Persistence::IPersistencyService> Persistency;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
