#pragma once
// A failed unified REST call inside the pipeline.

#include <optional>
#include <string>

#include "Source/Framework/Core/Network/Http/HttpError.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseResponse.h"

namespace TovelGames::Framework::Core::Network {

class URErrorResponse : public URBaseResponse {
 public:
  URErrorResponse() = default;
  URErrorResponse(std::shared_ptr<URBaseRequest> request, HttpError errorType, std::optional<std::string> errorMessage,
                  std::optional<HttpBytes> rawResponse = std::nullopt);

  // JSON "errorMessage".
  std::optional<std::string> ErrorMessage;
  // Not in JSON.
  HttpError ErrorType = HttpError::Unknown;

  // The base passes, the body's "responseCode" is not 200 and ErrorType is not None.
  bool Validate(std::optional<std::string>& errorMessage) const override;
  using URBaseObject::Validate;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Core::Network
