/*
 * Holds the parts of the client base that need no response type: request setup, the check of data
 * objects and the translation of errors. SetupRequest prepares a request before it is sent, and
 * ErrorHandler turns the adapter's error response into the URApiError that clients receive.
 * Clients made without an adapter share one pipeline and its cache.
 */
#include "Source/Framework/Core/Network/UnifiedRest/URApiInternalAbstract.h"

#include "Base/TypeName.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"

namespace TovelGames::Framework::Core::Network {
namespace {

// The type's own name, without its namespaces.
std::string ShortName(const std::type_info& type) {
  const std::string fullName = sys::TypeName(type);
  const std::size_t dot = fullName.rfind('.');
  // "A.B.C" gives "C"; a name without a dot is returned whole.
  return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace

URApiInternalAbstract::URApiInternalAbstract() : URApiInternalAbstract(URApiAdapter::Shared()) {}

URApiInternalAbstract::URApiInternalAbstract(std::shared_ptr<IURApiAdapter> adapter) : _adapter(std::move(adapter)) {}

bool URApiInternalAbstract::ValidateBaseObject(const URBaseObject& object, const std::type_info& dataType,
                                               const OnFail& onFail) const {
  std::optional<std::string> errorMessage;
  if (object.Validate(errorMessage)) return true;
  logger().Error("BaseObject of '" + ShortName(dataType) + "' request data could NOT validated with following error: " +
                 errorMessage.value_or(""));
  // An absent handler loses only the callback; the failure is already in the log.
  if (onFail) onFail(URApiError(HttpError::InvalidRequest, errorMessage.value_or("")));
  return false;
}

void URApiInternalAbstract::SetupRequest(URBaseRequest& request, URRequestOptionsFlags options, Token token,
                                         std::optional<float> timeout, URBaseObject* body,
                                         const Lifecycle& lifecycleHandler) {
  request.SetOptions(options);
  request.SetJwtToken(std::move(token));
  if (body != nullptr) {
    // The hook runs before SetBody, so what it changes in the object, a signature for example, is
    // there when the body is set.
    if (lifecycleHandler) lifecycleHandler->OnSetBody(*body);
    request.SetBody(body);
  }
  // Without a value the request keeps the time-out it already has.
  if (timeout) request.SetTimeout(timeout);
}

URApiHandlers::OnError URApiInternalAbstract::ErrorHandler(OnFail onFail) {
  return [onFail = std::move(onFail)](std::shared_ptr<URErrorResponse> errorResponse,
                                      const std::optional<std::string>&, std::optional<std::int64_t> statusCode) {
    // An absent message becomes empty text, because URApiError holds a plain string.
    if (onFail) onFail(URApiError(errorResponse->ErrorType, errorResponse->ErrorMessage.value_or(""), statusCode));
  };
}

}  // namespace TovelGames::Framework::Core::Network
