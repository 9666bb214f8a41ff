#include "Source/Framework/Services/CRM/QalviULM/Adapters/QalviULMAdapter.h"

#include <exception>
#include <utility>

#include "Base/LogRedaction.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/RestCommon/RestLogText.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/ULMSignedToken.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters {
namespace {

using Consts = QalviULMAdapterConsts;
using Core::Network::HttpError;
using Response::ULMErrorResponse;
using Response::ULMGetAssignmentsResponse;

std::shared_ptr<ULMErrorResponse> Failure(std::string message) {
  auto error = std::make_shared<ULMErrorResponse>();
  error->errorCode = Consts::GenericErrorCode;
  error->errorMessage = std::move(message);
  return error;
}

std::string AssignmentsUrl() {
  std::string origin;
  Core::Context::GetInstance().TryGet(QalviCRMConstants::Context::Name, QalviCRMConstants::Context::KeyGatewayBaseUrl,
                                      origin);
  return origin + std::string(Consts::Api::ApiPath) + std::string(Consts::Api::AssignmentMethods);
}

const std::string& ServiceName() {
  static const std::string name = sys::TypeName<QalviULMAdapter>();
  return name;
}

}  // namespace

QalviULMAdapter::QalviULMAdapter(std::string appId, std::string clientId, const std::optional<std::string>& environment,
                                 float timeoutSeconds)
    : _appId(std::move(appId)),
      _clientId(std::move(clientId)),
      _httpAdapter(std::make_unique<Core::Network::StavoWebRequestHttpAdapter>(
          std::make_shared<Core::CoroutineController>(), timeoutSeconds)),
      _logger(Core::Logging::Logger::Factory::Create<QalviULMAdapter>()),
      _environment(QalviULMUtils::ChooseEnvironment(environment)) {}

void QalviULMAdapter::GetAssignments(const std::string& id, const std::string& qid,
                                     Request::ULMGetAssignmentsRequest request,
                                     Consts::InternalULMGetAssignmentsSuccessHandler successHandler,
                                     Consts::InternalULMGetAssignmentsErrorHandler errorHandler) {
  request.appId = _appId;
  request.clientId = _clientId;
  request.qalviId = qid;
  request.playerId = qid;
  request.environment = _environment;
  const std::string url = AssignmentsUrl();
  const std::string body = request.ToJson();
  // Headers and bodies stay out of the log: the token authorises calls for the player, and the bodies
  // carry the Qid, the app and client ids and the player's attributes.
  if (_logger.IsLoggable(Core::Logging::LogLevel::Info)) {
    _logger.Info(Core::Network::CallSummaryText(ServiceName(), "POST", url, body.size(), "0"));
  }
  const Core::Logging::Logger* logger = &_logger;
  _httpAdapter->Post(
      url, std::optional<std::string>(body),
      [id, url, requestBytes = body.size(), logger, successHandler = std::move(successHandler),
       errorHandler = std::move(errorHandler)](const Core::Network::ResponseData& answer) {
        if (logger->IsLoggable(Core::Logging::LogLevel::Info)) {
          logger->Info(Core::Network::ResponseSummaryText(ServiceName(), "POST", url, requestBytes, answer));
        }
        const ParsedAnswer parsed = ParseAnswer(answer.Body, answer.ErrorType, answer.ErrorMessage, *logger);
        if (parsed.success) {
          if (successHandler) successHandler(id, parsed.success, answer.Body);
        } else if (errorHandler) {
          errorHandler(id, parsed.error, answer.ErrorMessage);
        }
      },
      false, RequestHeaders(qid, _appId));
}

Core::Network::HttpHeaders QalviULMAdapter::RequestHeaders(const std::string& qid, const std::string& appId) {
  Core::Network::HttpHeaders headers;
  headers.Add("Authorization", "token " + ULMSignedToken::Create(qid, appId));
  headers.Add("app-id", appId);
  headers.Add("auth-type", "user");
  headers.Add("content-type", "application/json");
  return headers;
}

QalviULMAdapter::ParsedAnswer QalviULMAdapter::ParseAnswer(const std::optional<std::string>& body, HttpError errorType,
                                                           const std::optional<std::string>& errorText,
                                                           const Core::Logging::Logger& logger) {
  if (errorType != HttpError::None) {
    if (!errorText || errorText->empty()) return {nullptr, Failure(std::string(Consts::RequestRejectReason::Unknown))};
    try {
      return {nullptr, std::make_shared<ULMErrorResponse>(nlohmann::ordered_json::parse(*errorText).get<ULMErrorResponse>())};
    } catch (const std::exception&) {
      // The message travels on to the services' error handling: the body only by size and fingerprint.
      return {nullptr, Failure(sys::LogRedaction::SizeAndFingerprint(body.value_or("")))};
    }
  }
  if (body && !body->empty()) {
    try {
      const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*body);
      if (!json.is_null()) return {std::make_shared<ULMGetAssignmentsResponse>(json.get<ULMGetAssignmentsResponse>()), nullptr};
    } catch (const std::exception& e) {
      logger.Error("Json deserialization has been failed with an exception: " + std::string(e.what()),
                   std::current_exception());
    }
  }
  return {nullptr, Failure(std::string(Consts::RequestRejectReason::InvalidJson))};
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters
