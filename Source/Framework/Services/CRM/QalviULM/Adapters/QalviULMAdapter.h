#pragma once
// The legacy way to the ULM service: one JSON POST to the gateway's assignments path, authorised by a
// token signed for the call, its JSON answer parsed here. The gateway's origin is the deployment's
// setting in "ctx/qalviulmservice". Owns its transport; calls may overlap.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/Http/HttpError.h"
#include "Source/Framework/Core/Network/Http/IHttpAdapter.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/IQalviULMAdapter.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters {

class QalviULMAdapter final : public IQalviULMAdapter {
 public:
  // Every override but "production" becomes "production".
  QalviULMAdapter(std::string appId, std::string clientId, const std::optional<std::string>& environment = std::nullopt,
                  float timeoutSeconds = QalviULMAdapterConsts::Api::HttpTimeout);

  std::string GetCurrentEnvironment() const override { return _environment; }
  void GetAssignments(const std::string& id, const std::string& qid, Request::ULMGetAssignmentsRequest request,
                      QalviULMAdapterConsts::InternalULMGetAssignmentsSuccessHandler successHandler,
                      QalviULMAdapterConsts::InternalULMGetAssignmentsErrorHandler errorHandler) override;

  // "Authorization" ("token " and the call's signed token), "app-id", "auth-type" "user" and
  // "content-type" "application/json", in this order.
  static Core::Network::HttpHeaders RequestHeaders(const std::string& qid, const std::string& appId);

  // An answer as the call's outcome: exactly one of the two is set.
  struct ParsedAnswer {
    std::shared_ptr<Response::ULMGetAssignmentsResponse> success;
    std::shared_ptr<Response::ULMErrorResponse> error;
  };
  // A transport error gives the error its text carries (the generic code with the body as message when
  // the text is no error record; "UNKNOWN" without text); else the body read as assignments, or
  // "INVALID_JSON" when it is empty or cannot be read.
  static ParsedAnswer ParseAnswer(const std::optional<std::string>& body, Core::Network::HttpError errorType,
                                  const std::optional<std::string>& errorText, const Core::Logging::Logger& logger);

 private:
  std::string _appId;
  std::string _clientId;
  std::unique_ptr<Core::Network::IHttpAdapter> _httpAdapter;
  Core::Logging::Logger& _logger;
  std::string _environment;
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters
