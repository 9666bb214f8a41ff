#include "Source/Framework/Services/CRM/QalviULM/ULMRequestChain.h"

#include <utility>

#include "Base/LogRedaction.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"
#include "Source/Framework/Services/CRM/QalviULM/QalviULMFactory.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

std::shared_ptr<Adapters::IQalviULMAdapter> ULMRequestChain::BuildAdapter(const Core::Logging::Logger& logger) {
  using Keys = CRMServiceConsts::Context;
  const Core::Context& context = Core::Context::GetInstance();
  std::string appId;
  if (context.ContainsData(Keys::Name, Keys::KeyQalviAppId)) {
    appId = context.GetData(Keys::Name, Keys::KeyQalviAppId).ToString();
  } else {
    logger.Error("The setting 'qalviappid' of 'ctx/crmservice' is missing: the ULM requests carry no app id.");
  }
  return QalviULMFactory::Create(appId, std::string(QalviCRMConstants::Api::QalviClientId),
                                 std::string(QalviULMAdapterConsts::Api::EnvironmentDevelopment));
}

namespace {

// The answer's texts carry the player's experiments, variables and ids: a line names them by size and
// fingerprint only.
std::string Summary(const std::optional<std::string>& rawText) {
  return rawText ? sys::LogRedaction::SizeAndFingerprint(*rawText) : std::string("none");
}

}  // namespace

void ULMRequestChain::LogSuccess(const Core::Logging::Logger& logger, const std::optional<std::string>& rawText) {
  if (logger.IsLoggable(Core::Logging::LogLevel::Info)) {
    logger.Info("<color=#00aa00ff>ULM success: </color>" + Summary(rawText));
  }
}

void ULMRequestChain::LogAdapterError(const Core::Logging::Logger& logger, const std::optional<std::string>& rawText) {
  if (logger.IsLoggable(Core::Logging::LogLevel::Warn)) logger.Warn("ULM error, details: {0}", Summary(rawText));
}

void ULMRequestChain::LogEntryError(const Core::Logging::Logger& logger, const Data::ULMAssignmentsError& error) {
  logger.Info("ULM Server Error Code: {0} Message: {1}", error.code, error.message.value_or(""));
}

void ULMRequestChain::AddServerAttributes(nlohmann::ordered_json& attributes, const ICRMService::UserAttributes& server) {
  for (const auto& [name, value] : server) {
    const std::string prefixed = "request.custom." + name;
    // The caller's entries win, also one the caller already put under the prefixed name.
    if (!attributes.contains(name) && !attributes.contains(prefixed)) attributes[prefixed] = value;
  }
}

void ULMRequestChain::Run(const Texts& texts, const Core::Logging::Logger& logger, Parts parts, const std::string& reqId,
                          Adapters::Request::ULMGetAssignmentsRequest request,
                          QalviULMAdapterConsts::InternalULMGetAssignmentsSuccessHandler successHandler,
                          QalviULMAdapterConsts::InternalULMGetAssignmentsErrorHandler errorHandler,
                          std::function<void()> qidFailed) {
  if (!request.attributes || !request.attributes->is_object()) request.attributes = nlohmann::ordered_json::object();
  const Core::Logging::Logger* log = &logger;
  auto askAdapter = [log, parts, reqId, successHandler = std::move(successHandler),
                     errorHandler = std::move(errorHandler),
                     qidFailed = std::move(qidFailed)](Adapters::Request::ULMGetAssignmentsRequest enriched) {
    const auto failQid = [log, qidFailed] {
      log->Warn("QID retrieval failed");
      if (qidFailed) qidFailed();
    };
    if (!parts.qidService) {
      failQid();
      return;
    }
    parts.qidService->Get(
        [parts, reqId, enriched, successHandler, errorHandler](const std::string& qid) {
          parts.adapter->GetAssignments(reqId, qid, enriched, successHandler, errorHandler);
        },
        failQid);
  };
  if (!parts.crmService || !parts.crmService->IsUserAttributesEnabled()) {
    logger.Info(std::string(texts.attributesDisabled));
    askAdapter(std::move(request));
    return;
  }
  const std::string failedText(texts.attributesFailed);
  // Both callbacks share one copy of the request: exactly one of them runs.
  auto pending = std::make_shared<Adapters::Request::ULMGetAssignmentsRequest>(std::move(request));
  parts.crmService->GetServerUserAttributes(
      [pending, askAdapter](const ICRMService::UserAttributes& server) {
        AddServerAttributes(*pending->attributes, server);
        askAdapter(*pending);
      },
      [log, failedText, pending, askAdapter] {
        log->Error(failedText);
        askAdapter(*pending);
      });
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
