#include "Source/Framework/Core/Network/UnifiedRest/URBaseRequest.h"

#include <typeinfo>
#include <utility>

#include "Base/Format.h"
#include "Base/LogRedaction.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiException.h"
#include "Source/Framework/Core/Network/UnifiedRest/URContentType.h"

namespace TovelGames::Framework::Core::Network {

void URBaseRequest::SetBody(std::optional<HttpBytes> body) {
  if (!body) throw URApiException("Data cannot be null.");
  body_ = std::move(body);
}

void URBaseRequest::SetBody(const Infra::SerializableBaseObject* data) {
  if (data == nullptr) throw URApiException("Provided cannot be null.");
  // An object that cannot be written leaves no body, which SetBody refuses.
  const std::optional<std::string> json = data->ToJson();
  SetBody(json ? std::optional<HttpBytes>(HttpBytes(json->begin(), json->end())) : std::nullopt);
  SetContentType(std::string(URContentType::Json));
}

bool URBaseRequest::AcceptResponse(const ResponseData& responseData, HttpError& httpError,
                                   std::optional<std::string>& errorMessage) const {
  if (responseData.StatusCode == 200) {
    httpError = HttpError::None;
    errorMessage.reset();
    return true;
  }
  httpError = HttpError::InvalidStatusCode;
  // The text reaches log lines: the body (player ids, tokens) shows only as its size and fingerprint.
  errorMessage = sys::Format("Server invalid status code returned from server. StatusCode={0}, Data={1}",
                             responseData.StatusCode, sys::LogRedaction::SizeAndFingerprint(responseData.Body.value_or("")));
  return false;
}

bool URBaseRequest::AcceptResponse(const ResponseData& responseData) const {
  HttpError httpError = HttpError::None;
  std::optional<std::string> errorMessage;
  return AcceptResponse(responseData, httpError, errorMessage);
}

bool URBaseRequest::Validate(std::optional<std::string>& errorMessage) const {
  if (token_ && token_->IsExpired()) {
    errorMessage = "JWT Token has expired. Cannot make any request.";
    return false;
  }
  errorMessage.reset();
  return true;
}

bool URBaseRequest::Validate() const {
  std::optional<std::string> errorMessage;
  if (Validate(errorMessage)) return true;
  Logging::Logger::Factory::Create(typeid(*this))
      .Warn("Request could not be validated with error message: " + errorMessage.value_or("N/A") +
            ", API End point: " + BaseUrl() + UrlPath());
  return false;
}

}  // namespace TovelGames::Framework::Core::Network
