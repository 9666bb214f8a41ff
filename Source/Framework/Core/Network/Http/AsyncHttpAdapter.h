#pragma once
// The task-returning HTTP client over the platform's HTTP client, which all instances share: each
// construction outside sunset phase 2 replaces it. In sunset phase 2 nothing is created or sent and
// every request faults with the framework's HTTP adapter error (60400012) around "Sunset". Failed
// exchanges fault with that error around the client's own; a header the client refuses faults with
// the client's exception as it is.

#include <memory>

#include "Source/Framework/Core/Network/Http/HttpAdapterConsts.h"
#include "Source/Framework/Core/Network/Http/IHttpAdapterAsync.h"

namespace TovelGames::Framework::Core::Network {

class AsyncHttpAdapter final : public IHttpAdapterAsync {
 public:
  explicit AsyncHttpAdapter(float timeoutSeconds = HttpAdapterConsts::DefaultRequestTimeout);

  void SetDefaultRequestHeaders(const std::optional<HttpHeaders>& headers) override;
  ResponseTask Get(const std::string& url) override;
  ResponseTask Post(const std::string& url, const HttpBytes& payload,
                    const std::optional<HttpHeaders>& headers = std::nullopt) override;
  ResponseTask Put(const std::string& url, const HttpBytes& payload,
                   const std::optional<HttpHeaders>& headers = std::nullopt) override;
  ResponseTask Put(const std::string& url, const std::string& payload, const std::string& mediaType,
                   const std::optional<HttpHeaders>& headers = std::nullopt) override;
  ResponseTask Send(const std::string& method, const std::string& url,
                    const std::optional<HttpBytes>& payload = std::nullopt,
                    const std::optional<HttpHeaders>& headers = std::nullopt) override;

 private:
  static std::shared_ptr<stavo::HttpClient>& SharedClient();
  static ResponseTask Exchange(stavo::HttpRequestMessage request);
};

}  // namespace TovelGames::Framework::Core::Network
