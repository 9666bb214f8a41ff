#pragma once
// The recipe of one engine-server request. A fresh recipe takes the user context of the facade's
// current engine context and that context's social-network token (none without a facade or context),
// adds the default body keys and sends through a new seam over the engine's web request; each request
// type then sets its path and method. Main thread only; the recipe owns its seam until a request
// takes it over.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/IStavoWebRequestProxy.h"
#include "Sdk/Ads/Engine/UserContext.h"

namespace Qalvi::QADE {

struct AdEngineRequestParameters {
  // True when the answer text, none without a download, must be asked for again.
  using RetryPredicate = std::function<bool(const std::optional<std::string>& response)>;

  AdEngineRequestParameters();

  std::optional<std::string> Path;
  std::optional<std::string> HttpMethod;
  bool ShouldAddDefaultParameters = true;
  std::shared_ptr<QADE::UserContext> UserContextParameters;
  // A secret: sent in the "Authorization" header as it is, never logged.
  std::optional<std::string> AuthToken;
  RetryPredicate Retry;
  std::unique_ptr<IStavoWebRequestProxy> WebRequest;
};

}  // namespace Qalvi::QADE
