#pragma once
// The steps both ULM services take for every request, on the main thread: the player's server-side
// attributes added to the caller's (when the CRM service has them switched on; a failed fetch only
// leaves them out), the player's Qid, then the adapter. The chain holds what it needs itself, so a
// request in flight outlives its service safely.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/CRM/ICRMService.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/IQalviULMAdapter.h"
#include "Source/Framework/Services/QId/IQidService.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

struct ULMRequestChain {
  // The service's own log texts for the attribute step.
  struct Texts {
    std::string_view attributesDisabled;
    std::string_view attributesFailed;
  };
  struct Parts {
    std::shared_ptr<ICRMService> crmService;
    std::shared_ptr<QId::IQidService> qidService;
    std::shared_ptr<Adapters::IQalviULMAdapter> adapter;
  };

  // The service's adapter: the factory's choice for the app id under "qalviappid" of "ctx/crmservice",
  // client id "3" and the environment override "development" (which the adapters serve as
  // "production"). A missing app id is logged; its calls then carry an empty one.
  static std::shared_ptr<Adapters::IQalviULMAdapter> BuildAdapter(const Core::Logging::Logger& logger);

  // The log lines both services write for an answer, an adapter failure and an experiment's error; an
  // answer's text shows only as its size and fingerprint ("none" without one).
  static void LogSuccess(const Core::Logging::Logger& logger, const std::optional<std::string>& rawText);
  static void LogAdapterError(const Core::Logging::Logger& logger, const std::optional<std::string>& rawText);
  static void LogEntryError(const Core::Logging::Logger& logger, const Data::ULMAssignmentsError& error);

  // Server attributes go under "request.custom." and their name, unless the caller has the plain or the
  // prefixed name.
  static void AddServerAttributes(nlohmann::ordered_json& attributes, const ICRMService::UserAttributes& server);

  // Ends in one of the adapter's handlers, or in `qidFailed` when there is no Qid.
  static void Run(const Texts& texts, const Core::Logging::Logger& logger, Parts parts, const std::string& reqId,
                  Adapters::Request::ULMGetAssignmentsRequest request,
                  QalviULMAdapterConsts::InternalULMGetAssignmentsSuccessHandler successHandler,
                  QalviULMAdapterConsts::InternalULMGetAssignmentsErrorHandler errorHandler,
                  std::function<void()> qidFailed);
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
