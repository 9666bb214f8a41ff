#pragma once
// The ULM service through the parent company's SDK: the SDK session is logged in (or found logged in)
// before each call, and the SDK's typed results become the shared answer records. Calls may overlap;
// the handlers run on the main thread. Shares the framework's SDK service, owns nothing else. Held by a
// shared pointer: a call in flight keeps the adapter alive.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Services/Ulm/ULMEnums.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/IQalviULMAdapter.h"
#include "Source/Framework/Services/QdkImpl/IQdkService.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters {

class QdkULMAdapter final : public IQalviULMAdapter, public std::enable_shared_from_this<QdkULMAdapter> {
 public:
  // Throws sys::ArgumentNullException "qdkService" without one. Every override but "production"
  // becomes "production".
  explicit QdkULMAdapter(std::shared_ptr<QdkImpl::IQdkService> qdkService,
                         const std::optional<std::string>& environment = std::nullopt);

  std::string GetCurrentEnvironment() const override { return _environment; }
  // The qid is not used: the SDK session names the player.
  void GetAssignments(const std::string& id, const std::string& qid, Request::ULMGetAssignmentsRequest request,
                      QalviULMAdapterConsts::InternalULMGetAssignmentsSuccessHandler successHandler,
                      QalviULMAdapterConsts::InternalULMGetAssignmentsErrorHandler errorHandler) override;

 private:
  std::string _environment;
  Qalvi::Qdk::Services::ULM::ULMEnvironment _environmentNative;
  std::shared_ptr<QdkImpl::IQdkService> _qdkService;
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters
