#pragma once
// The live HTTP adapter: each request is one engine web request, sent and awaited from a frame routine
// on the framework's persistent routine host.

#include <memory>

#include "Engine/Network/WebRequest.h"
#include "Source/Framework/Core/Network/Http/AbstractHttpAdapter.h"
#include "Source/Framework/Core/Network/Http/HttpAdapterConsts.h"

namespace TovelGames::Framework::Core::Network {

class StavoWebRequestHttpAdapter : public AbstractHttpAdapter {
 public:
  explicit StavoWebRequestHttpAdapter(std::shared_ptr<ICoroutineController> coroutineController,
                                      float timeoutSeconds = HttpAdapterConsts::DefaultRequestTimeout);

  // The engine request for one call: method, body, headers in order, time-out rounded up to seconds.
  static std::unique_ptr<stavo::WebRequest> CreateStavoWebRequest(const RequestData& request);

 protected:
  stavo::Routine ProcessRequest(std::unique_ptr<RequestData> request) override;
};

}  // namespace TovelGames::Framework::Core::Network
