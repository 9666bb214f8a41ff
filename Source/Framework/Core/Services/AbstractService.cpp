/*
 * Supplies what services share: error code registration, a logger for the concrete class, and the
 * preparation of an optional settings definition before Awake. PreAwake marks the service as
 * awaking, then initialises and validates that definition.
 */
#include "Source/Framework/Core/Services/AbstractService.h"

#include <string>

#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVErrorRepository.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"

namespace TovelGames::Framework::Core {

AbstractService::AbstractService(std::shared_ptr<ISubContextDef> contextDef, const ErrorMap& errorMap)
    : contextDef_(std::move(contextDef)) {
  if (!errorMap.empty()) TVErrorRepository::Instance().RegisterError(errorMap);
}

Logging::Logger& AbstractService::logger() const {
  // Threads that meet a null pointer together may each call Create and store the result; later
  // calls use the stored pointer.
  Logging::Logger* logger = logger_.load(std::memory_order_acquire);
  if (!logger) {
    logger = &Logging::Logger::Factory::Create(typeid(*this));
    logger_.store(logger, std::memory_order_release);
  }
  return *logger;
}

void AbstractService::PreAwake() {
  // Set first, so a definition that fails validation leaves the service in Awaking.
  status_ = ServiceStatus::Awaking;
  InitSubContextDef();
}

void AbstractService::InitSubContextDef() {
  if (!contextDef_) return;
  contextDef_->Init();
  std::string notValidatedReason;
  if (!contextDef_->Validate(notValidatedReason)) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::SdkSubContextCannotBeValidated, &typeid(*this),
                                             {notValidatedReason});
  }
}

}  // namespace TovelGames::Framework::Core
