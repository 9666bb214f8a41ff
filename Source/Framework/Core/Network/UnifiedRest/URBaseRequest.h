#pragma once
// A unified REST request: base URL and path template, body, bearer token, options and time-out. The
// request itself is never sent as JSON; its body is. Request classes declare the properties that fill
// URL placeholders, the query or headers by overriding MarkedProperties.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/Http/HttpError.h"
#include "Source/Framework/Core/Network/Http/HttpTypes.h"
#include "Source/Framework/Core/Network/Http/ResponseData.h"
#include "Source/Framework/Core/Network/Jwt/JwtTokenAbstract.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseObject.h"
#include "Source/Framework/Core/Network/UnifiedRest/URRequestOptionsFlags.h"
#include "Source/Framework/Core/Network/UnifiedRest/URRequestProperty.h"

namespace TovelGames::Framework::Core::Network {

class URBaseRequest : public URBaseObject {
 public:

  URRequestOptionsFlags Options() const { return options_; }
  const std::optional<HttpBytes>& Body() const { return body_; }
  const std::shared_ptr<const JwtTokenAbstract>& Token() const { return token_; }
  // Sent as "Content-Type".
  const std::optional<std::string>& ContentType() const { return contentType_; }
  // Overrides the transport's default time-out, in seconds.
  std::optional<float> Timeout() const { return timeout_; }
  // Empty when the request is created; the pipeline fills it.
  HttpHeaders& Headers() { return headers_; }
  const HttpHeaders& Headers() const { return headers_; }

  // May hold placeholders "${name}".
  virtual std::string UrlPath() const = 0;
  virtual std::string BaseUrl() const = 0;
  // BaseUrl immediately followed by UrlPath.
  std::string Url() const { return BaseUrl() + UrlPath(); }

  // URApiException "Data cannot be null." for absent bytes.
  virtual void SetBody(std::optional<HttpBytes> body);
  // The object's JSON as UTF-8 with content type "application/json"; URApiException
  // "Provided cannot be null." for an absent object.
  virtual void SetBody(const Infra::SerializableBaseObject* data);
  virtual void SetOptions(URRequestOptionsFlags options) { options_ = options; }
  virtual void SetJwtToken(std::shared_ptr<const JwtTokenAbstract> token) { token_ = std::move(token); }
  virtual void SetContentType(std::optional<std::string> contentType) { contentType_ = std::move(contentType); }
  virtual void SetTimeout(std::optional<float> timeout) { timeout_ = timeout; }

  // Only status 200 is accepted; any other is refused with InvalidStatusCode and the message
  // "Server invalid status code returned from server. StatusCode=<status>, Data=<size> bytes #<fingerprint>"
  // of the body (never the body itself, as callers log the message). Both outputs are set.
  virtual bool AcceptResponse(const ResponseData& responseData, HttpError& httpError,
                              std::optional<std::string>& errorMessage) const;
  bool AcceptResponse(const ResponseData& responseData) const;

  // Refuses an expired token; request families add their checks and call this one first.
  bool Validate(std::optional<std::string>& errorMessage) const override;
  // Logs the refusal at Warn on the request's own logger.
  bool Validate() const override;

  // The properties that carry URL, query or header marks, with their current values.
  virtual std::vector<URRequestProperty> MarkedProperties() const { return {}; }

 private:
  URRequestOptionsFlags options_ = URRequestOptionsFlags::Default;
  std::optional<HttpBytes> body_;
  std::shared_ptr<const JwtTokenAbstract> token_;
  std::optional<std::string> contentType_;
  std::optional<float> timeout_;
  HttpHeaders headers_;
};

}  // namespace TovelGames::Framework::Core::Network
