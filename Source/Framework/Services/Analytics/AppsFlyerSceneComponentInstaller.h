#pragma once
// How the attribution adapter gets the game's scene component for the attribution SDK's callbacks
// without depending on the game: the game registers an installer under these names in the process's
// type registry; the adapter looks it up. The installer adds the component to the object, keeps the
// adapter's handle for it (which answers none once the adapter is gone, so a late callback finds no
// adapter rather than a freed one), runs onInitialize once when the component starts, and answers where
// the SDK's callbacks go.

#include <functional>
#include <string_view>

#include "Engine/Attribution/AppsFlyerPlatform.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Services/Analytics/Adapters/IAnalyticsAdapter.h"

namespace TovelGames::Framework::Services::Analytics {

struct AppsFlyerSceneComponentInstaller {
  static constexpr std::string_view TypeName = "Plovix.Shell.AppsFlyerSceneComponent";
  static constexpr std::string_view OperationName = "Install";
  using AdapterHandle = std::function<IAnalyticsAdapter*()>;
  using Signature = stavo::AppsFlyerCallbacks(stavo::SceneObject& object, AdapterHandle adapter,
                                              std::function<void()> onInitialize);
};

}  // namespace TovelGames::Framework::Services::Analytics
