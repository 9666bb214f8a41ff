#pragma once
// A unified REST answer read from the JSON body. Response classes add their own members by overriding
// the JSON member methods and calling these first.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Source/Framework/Core/Network/Http/HttpTypes.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseObject.h"

namespace TovelGames::Framework::Core::Network {

class URBaseRequest;

class URBaseResponse : public URBaseObject {
 public:

  URBaseResponse() = default;
  explicit URBaseResponse(std::shared_ptr<URBaseRequest> request, std::optional<HttpBytes> rawResponse = std::nullopt);

  // The request that produced it (not in JSON).
  const std::shared_ptr<URBaseRequest>& Request() const { return request_; }
  // JSON "responseCode": a code the server may put in the body.
  std::optional<std::int32_t> ResponseCode;
  // HTTP status of the exchange (not in JSON).
  std::optional<std::int64_t> StatusCode;
  // Body bytes as received (not in JSON).
  const std::optional<HttpBytes>& RawResponse() const { return rawResponse_; }
  // Response headers when they were asked for (not in JSON).
  std::optional<HttpHeaders> Headers;

  virtual void SetRequest(std::shared_ptr<URBaseRequest> request) { request_ = std::move(request); }
  virtual void SetRawResponse(std::optional<HttpBytes> rawResponse) { rawResponse_ = std::move(rawResponse); }

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;

 private:
  std::shared_ptr<URBaseRequest> request_;
  std::optional<HttpBytes> rawResponse_;
};

}  // namespace TovelGames::Framework::Core::Network
