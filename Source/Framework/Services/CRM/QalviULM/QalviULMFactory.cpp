#include "Source/Framework/Services/CRM/QalviULM/QalviULMFactory.h"

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/QalviULMAdapter.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/QdkULMAdapter.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

std::shared_ptr<Adapters::IQalviULMAdapter> QalviULMFactory::Create(const std::string& appId,
                                                                   const std::string& clientId,
                                                                   const std::optional<std::string>& environment) {
  using Keys = QalviULMAdapterConsts::Context;
  const Core::Logging::Logger& logger = Core::Logging::Logger::Factory::Create<QalviULMFactory>();
  bool useQdkAdapter = false;
  std::optional<std::string> errorText;
  if (Core::Context::GetInstance().TryGet(Keys::Name, Keys::KeyUseQdkAdapter, useQdkAdapter, errorText) &&
      useQdkAdapter) {
    logger.Debug("Creating new QdkULMAdapter.");
    return std::make_shared<Adapters::QdkULMAdapter>(
        Core::ServiceLocator::Instance().GetService<QdkImpl::IQdkService>(), environment);
  }
  if (errorText && !errorText->empty()) logger.Debug("Context key 'UseQdkAdapter' cannot be fetched: " + *errorText);
  logger.Debug("Creating legacy 'QalviULMAdapter'.");
  return std::make_shared<Adapters::QalviULMAdapter>(appId, clientId, environment,
                                                     QalviULMAdapterConsts::Api::HttpTimeout);
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
