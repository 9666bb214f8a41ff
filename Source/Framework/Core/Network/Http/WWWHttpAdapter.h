#pragma once
// An HTTP adapter over the engine's older download facility. It times requests out itself by summing
// the frames' game time, so a game stopped by a zero time scale never times out; its answers carry no
// status code. PUT requests go through the engine's web request instead.

#include <memory>

#include "Source/Framework/Core/Network/Http/AbstractHttpAdapter.h"
#include "Source/Framework/Core/Network/Http/HttpAdapterConsts.h"

namespace TovelGames::Framework::Core::Network {

class WWWHttpAdapter final : public AbstractHttpAdapter {
 public:
  explicit WWWHttpAdapter(std::shared_ptr<ICoroutineController> coroutineController,
                          float timeoutSeconds = HttpAdapterConsts::DefaultRequestTimeout);

 protected:
  stavo::Routine ProcessRequest(std::unique_ptr<RequestData> request) override;
};

}  // namespace TovelGames::Framework::Core::Network
