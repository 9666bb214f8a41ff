#pragma once

#include <memory>
#include <utility>

#include "Source/Framework/Core/Network/Http/IURWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"

namespace TovelGames::Framework::Core::Network {

class URWebRequestHttpAdapter final : public StavoWebRequestHttpAdapter, public IURWebRequestHttpAdapter {
 public:
  URWebRequestHttpAdapter(std::shared_ptr<ICoroutineController> coroutineController, float timeoutSeconds)
      : StavoWebRequestHttpAdapter(std::move(coroutineController), timeoutSeconds) {}
};

}  // namespace TovelGames::Framework::Core::Network
