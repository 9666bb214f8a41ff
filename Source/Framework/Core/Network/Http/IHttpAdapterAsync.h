#pragma once
// A task-returning HTTP client. Tasks end on the caller's synchronisation context (the main thread
// when called from it); a failed exchange faults its task, an HTTP error status does not.

#include <optional>
#include <string>

#include "Base/Tasks/Task.h"
#include "Engine/Network/HttpClient.h"
#include "Source/Framework/Core/Network/Http/HttpTypes.h"

namespace TovelGames::Framework::Core::Network {

class IHttpAdapterAsync {
 public:
  using ResponseTask = sys::Task<stavo::HttpResponseMessage>;

  virtual ~IHttpAdapterAsync() = default;

  virtual void SetDefaultRequestHeaders(const std::optional<HttpHeaders>& headers) = 0;
  virtual ResponseTask Get(const std::string& url) = 0;
  // The headers go on the body.
  virtual ResponseTask Post(const std::string& url, const HttpBytes& payload,
                            const std::optional<HttpHeaders>& headers = std::nullopt) = 0;
  virtual ResponseTask Put(const std::string& url, const HttpBytes& payload,
                           const std::optional<HttpHeaders>& headers = std::nullopt) = 0;
  // The text as a UTF-8 body of that media type.
  virtual ResponseTask Put(const std::string& url, const std::string& payload, const std::string& mediaType,
                           const std::optional<HttpHeaders>& headers = std::nullopt) = 0;
  // The headers go on the request itself.
  virtual ResponseTask Send(const std::string& method, const std::string& url,
                            const std::optional<HttpBytes>& payload = std::nullopt,
                            const std::optional<HttpHeaders>& headers = std::nullopt) = 0;
};

}  // namespace TovelGames::Framework::Core::Network
