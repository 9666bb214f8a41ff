/*
 * Carries a signed REST call to the transport and its answer back to the handlers. Send joins base
 * URL and path, logs a summary and gives the transport a callback. That callback logs the answer
 * and hands it to ProcessResponse, which reads the body, checks the signature and picks the
 * handler. The answer half works only on what the callback captured, so it never touches the
 * adapter object; this is why the helpers it needs are free or static functions taking the logger
 * and settings as arguments.
 */
#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"

#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Network/RestCommon/RestLogText.h"
#include "Source/Framework/Core/Network/SignedRest/NetExtensions.h"
#include "Source/Framework/Core/Network/SignedRest/RestAdapterHelper.h"
#include "Source/Framework/Core/Network/SignedRest/RestUtils.h"

namespace TovelGames::Framework::Core::Network {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// Shared by the public check and by ProcessResponse, which has no adapter instance. Either switch
// is enough to accept an answer, even a null one.
bool ValidateWith(const Logging::Logger& logger, const RestAdapterData& adapterData,
                  const RestBaseResponse* successResponse, bool skipValidation) {
  if (adapterData.DisableResponseValidation() || skipValidation) {
    logger.Debug("Response validation disabled: DisableResponseValidation: " +
                 Flag(adapterData.DisableResponseValidation()) + ", skipValidation: " + Flag(skipValidation));
    return true;
  }
  // The status and header tests are repeated inside the helper; here they decide whether the
  // warning below is written. A digest that does not match returns false from the helper without
  // reaching that warning.
  if (successResponse != nullptr && successResponse->Validate() && !successResponse->header.empty()) {
    return RestAdapterHelper::ValidateApiResponse(successResponse, adapterData.SharedSecretKey());
  }
  // The three fields are type, Validate result and header presence: a null answer gives
  // "(--False)", and one with a status but no header ends in "-True-False)".
  logger.Warn("Response validation failed (" +
              (successResponse ? sys::DynamicTypeName(*successResponse) : std::string()) + "-" +
              (successResponse ? Flag(successResponse->Validate()) : std::string()) + "-" +
              Flag(successResponse != nullptr && !successResponse->header.empty()) + ")");
  return false;
}

void LogResponseWith(const Logging::Logger& logger, const RestAdapterData& adapterData, std::string_view httpMethod,
                     std::string_view apiEndpointUrl, std::size_t requestBytes, const ResponseData& response) {
  // The level is tested first so that the summary text is not built when nobody will log it.
  if (!logger.IsLoggable(Logging::LogLevel::Info)) return;
  logger.Info(ResponseSummaryText(adapterData.ServiceModuleName(), httpMethod, apiEndpointUrl, requestBytes, response));
}

}  // namespace

// The settings are held by a shared pointer to const, because callbacks of calls still in flight
// keep their own share of them.
AbstractApiAdapter::AbstractApiAdapter(const std::type_info& adapterType, RestAdapterData data,
                                       std::shared_ptr<IHttpAdapter> transport)
    : logger(Logging::Logger::Factory::Create(adapterType)),
      httpAdapter(std::move(transport)),
      adapterData(std::make_shared<const RestAdapterData>(std::move(data))) {
  // Read through the member, since the data parameter has been moved from by now.
  if (adapterData->DisableResponseValidation()) {
    logger.Error("disableResponseValidationForAdapterFlag flag is SET so adapter will skip response validation...");
  }
}

bool AbstractApiAdapter::ValidateApiSuccessResponse(const RestBaseResponse* successResponse,
                                                    bool skipValidation) const {
  return ValidateWith(logger, *adapterData, successResponse, skipValidation);
}

void AbstractApiAdapter::LogRequest(std::string_view httpMethod, std::string_view apiEndpointUrl,
                                    std::size_t requestBytes, std::string_view sdkVersion) const {
  if (!logger.IsLoggable(Logging::LogLevel::Info)) return;
  logger.Info(CallSummaryText(adapterData->ServiceModuleName(), httpMethod, apiEndpointUrl, requestBytes, sdkVersion));
}

void AbstractApiAdapter::LogResponse(std::string_view httpMethod, std::string_view apiEndpointUrl,
                                     std::size_t requestBytes, const ResponseData& response) const {
  LogResponseWith(logger, *adapterData, httpMethod, apiEndpointUrl, requestBytes, response);
}

void AbstractApiAdapter::EnsurePathIsValid(std::string_view path) const {
  // The class is polymorphic, so typeid(*this) names the concrete adapter in the exception and not
  // this base.
  if (path.empty()) throw TVExceptionHelper::CreateException(TVCoreErrors::RestApiInvalidPathError, &typeid(*this));
}

// Both misuse checks come first and throw to the caller; later failures go to the error handler
// instead. The path is only a view, so it is copied into url before the callback can need it.
void AbstractApiAdapter::Send(Call call) {
  EnsurePathIsValid(call.path);
  const std::optional<std::string> apiUrl = adapterData->ApiUrl();
  if (!apiUrl) throw TVExceptionHelper::CreateException(TVCoreErrors::RestApiUrlUndefinedError, &typeid(*this));
  // Joined as they stand, with no slash added: "base" and "/v1" give "base/v1".
  const std::string url = *apiUrl + std::string(call.path);

  const Answer answer = std::move(call.answer);
  const char* method = call.method == HttpMethod::GET ? "GET" : call.method == HttpMethod::POST ? "POST" : "PUT";
  // Measured here because the body is moved into the transport further down.
  const std::size_t requestBytes = call.requestJson ? call.requestJson->size() : 0;
  // The logger member is a reference, so &logger is the address of the logger itself, not of part
  // of the adapter. The answer is copied, not moved: the early return and the catch block still
  // need its error handler. The method pointer refers to a string literal and stays valid.
  HttpResponseHandler callback = [logger = &logger, data = adapterData, url, answer, method,
                                  requestBytes](const ResponseData& response) {
    LogResponseWith(*logger, *data, method, url, requestBytes, response);
    ProcessResponse(*logger, *data, response, answer);
  };
  if (call.method != HttpMethod::GET && !call.requestJson) {
    // The envelope could not be written (its writer logged why): nothing can be sent.
    if (answer.errorHandler) {
      answer.errorHandler(RestUtils::CreateGenericResponseParseError("Exception: the request could not be written"));
    }
    return;
  }
  // The URL is logged before the query is appended, so the parameters of a GET do not appear in
  // this line.
  LogRequest(method, url, requestBytes, adapterData->SdkVersion());
  try {
    switch (call.method) {
      case HttpMethod::GET:
        httpAdapter->Get(NetExtensions::AppendQueryParams(url, *call.parameters), std::move(callback));
        break;
      case HttpMethod::POST:
        // Headers being present is also the request for the answer's headers. A moved-from
        // optional still has a value, so the order in which these arguments are evaluated does not
        // change the flag.
        httpAdapter->Post(url, std::move(call.requestJson), std::move(callback), call.headers.has_value(),
                          std::move(call.headers));
        break;
      case HttpMethod::PUT:
        httpAdapter->Put(url, std::move(call.requestJson), std::move(callback));
        break;
    }
  } catch (...) {
    // An exception from building the query or from the transport becomes an error answer, so the
    // caller need not catch it.
    if (answer.errorHandler) {
      answer.errorHandler(RestUtils::CreateGenericResponseParseError(
          "Exception: " + sys::ExceptionMessage(std::current_exception())));
    }
  }
}

// The order matters: transport error, reading, signature, then delivery. Each failing step reports
// once and returns.
void AbstractApiAdapter::ProcessResponse(const Logging::Logger& logger, const RestAdapterData& adapterData,
                                         const ResponseData& responseData, const Answer& answer) {
  // A missing body is read as empty text, while the error paths pass on the original optional.
  const std::string body = responseData.Body.value_or("");
  const auto fail = [&answer](std::shared_ptr<RestErrorResponse> error) {
    if (answer.errorHandler) answer.errorHandler(std::move(error));
  };
  if (responseData.ErrorType != HttpError::None) {
    fail(RestUtils::ParseErrorResponse(responseData.ErrorMessage, responseData.ErrorType, responseData.Body));
    return;
  }
  std::shared_ptr<RestBaseResponse> response = answer.reader(body);
  if (!response) {
    // Reported as a Network error although the transport itself reported none.
    fail(RestUtils::ParseErrorResponse("Deserialization has been failed with an exception", HttpError::Network,
                                       responseData.Body));
    return;
  }
  response->rawResponse = body;
  if (!ValidateWith(logger, adapterData, response.get(), answer.skipValidation)) {
    fail(RestUtils::CreateGenericResponseParseError("response validation has failed"));
    return;
  }
  // RestBaseResponse::Validate rejects an empty status, so with that rule this default applies
  // only when validation was skipped.
  if (response->status.empty()) response->status = RestConsts::StatusOk;
  if (answer.successHandler) answer.successHandler(std::move(response));
}

}  // namespace TovelGames::Framework::Core::Network
