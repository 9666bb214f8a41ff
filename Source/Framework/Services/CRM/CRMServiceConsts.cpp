#include "Source/Framework/Services/CRM/CRMServiceConsts.h"

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/CRM/Interfaces/ICRMServiceRedeemGift.h"

namespace TovelGames::Framework::Services::CRM {
namespace {

using Keys = CRMServiceConsts::Context;

std::string Text(std::string_view key) {
  std::string text;
  Core::Context::GetInstance().TryGet(Keys::Name, key, text);
  return text;
}

}  // namespace

nlohmann::ordered_json CRMServiceConsts::Config::Payload() {
  nlohmann::ordered_json payload = nlohmann::ordered_json::object();
  PayloadProducers producers;
  if (!Core::Context::GetInstance().TryGet(Keys::Name, Keys::KeyPayload, producers)) return payload;
  for (const auto& [name, producer] : producers) payload[name] = producer ? producer() : nullptr;
  return payload;
}

bool CRMServiceConsts::Config::MarketingBulkGiftEnabled() {
  bool enabled = false;
  Core::Context::GetInstance().TryGet(Keys::Name, Keys::KeyMarketingBulkGiftEnabled, enabled);
  return enabled;
}

std::shared_ptr<Interfaces::ICRMServiceRedeemGift> CRMServiceConsts::Config::RedeemGiftImplementation() {
  std::shared_ptr<Interfaces::ICRMServiceRedeemGift> handler;
  Core::Context::GetInstance().TryGet(Keys::Name, Keys::KeyRedeemGiftImplementation, handler);
  return handler;
}

std::string CRMServiceConsts::Api::SharedSecret() { return Text(Keys::KeySharedSecret); }

std::map<Core::Infra::Environment, std::string> CRMServiceConsts::Api::UrlMappings() {
  using Core::Infra::Environment;
  std::map<Environment, std::string> mappings;
  if (const std::string sandbox = Text(Keys::KeySandboxBaseUrl); !sandbox.empty()) {
    for (const Environment environment : {Environment::Development, Environment::Test, Environment::Staging}) {
      mappings[environment] = sandbox;
    }
  }
  if (const std::string production = Text(Keys::KeyProductionBaseUrl); !production.empty()) {
    mappings[Environment::Production] = production + std::string(ProductionPathPrefix);
  }
  return mappings;
}

}  // namespace TovelGames::Framework::Services::CRM
