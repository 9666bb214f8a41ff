#pragma once
// A fresh unified REST adapter over the engine's web requests, with the default time-out.

#include <memory>

#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/Http/URWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URCommonConsts.h"

namespace TovelGames::Framework::Core::Network::Testing {

inline std::shared_ptr<URApiAdapter> NewRestAdapter() {
  return std::make_shared<URApiAdapter>(
      std::make_shared<URWebRequestHttpAdapter>(std::make_shared<CoroutineController>(), URCommonConsts::HttpTimeout));
}

}  // namespace TovelGames::Framework::Core::Network::Testing
