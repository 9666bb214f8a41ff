#pragma once
// The process-wide unified REST pipeline: validates the request, fills its URL and headers, adds the
// bearer token, answers from the in-memory cache when asked, sends through the HTTP adapter and turns
// the answer into a response object. Only status 200 succeeds. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Base/Object.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/Http/IURWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/IURApiAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URResponseCache.h"

namespace TovelGames::Framework::Core::Network {

class URApiAdapter final : public IURApiAdapter {
 public:
  // Without a transport it sends through a URWebRequestHttpAdapter on the framework's routine host,
  // with a default time-out of 30 seconds.
  explicit URApiAdapter(std::shared_ptr<IURWebRequestHttpAdapter> httpAdapter = nullptr);

  // The instance every client shares, created on first use.
  static const std::shared_ptr<URApiAdapter>& Shared();

  void FlushInMemoryCache() override;
  // At Info on the adapter's logger; parameters fill "{0}"-style placeholders.
  void LogInfo(const std::string& message) const;
  void LogInfo(const std::string& message, const std::vector<sys::Object>& parameters) const;
  void Send(URRequestType requestType, std::shared_ptr<URBaseRequest> request, URResponseKind responseKind,
            URApiHandlers::OnSuccess<URBaseResponse> successResponseHandler,
            URApiHandlers::OnError errorResponseHandler, std::shared_ptr<IURApiLifecycle> lifecycleHandler) override;

 private:
  std::shared_ptr<IURWebRequestHttpAdapter> _httpAdapter;
  // Shared with the answers in flight, which store into it.
  std::shared_ptr<URResponseCache> _cachedResponse = std::make_shared<URResponseCache>();
  const Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Core::Network
