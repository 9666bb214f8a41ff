#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/PublisherMigrationServiceAdapter.h"

#include <memory>
#include <utility>

#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceConsts.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {
namespace {

using MigrationConsts = AppleSignInServiceConsts::PublisherMigration;
using Keys = AppleSignInServiceConsts::Context;

std::shared_ptr<Core::Network::IHttpAdapter> NewTransport() {
  return std::make_shared<Core::Network::StavoWebRequestHttpAdapter>(std::make_shared<Core::CoroutineController>(),
                                                                     MigrationConsts::Api::HttpTimeout);
}

std::string Setting(std::string_view key) {
  std::string text;
  if (!Core::Context::GetInstance().TryGet(Keys::Name, key, text) || text.empty()) {
    Core::Logging::Logger::Factory::Create<PublisherMigrationServiceAdapter>().Error(
        "The publisher-migration setting '" + std::string(key) + "' of '" + std::string(Keys::Name) + "' is missing.");
  }
  return text;
}

}  // namespace

PublisherMigrationServiceAdapter::PublisherMigrationServiceAdapter()
    : PublisherMigrationServiceAdapter(SettingsFromContext()) {}

PublisherMigrationServiceAdapter::PublisherMigrationServiceAdapter(Core::Network::RestAdapterData adapterData)
    : AbstractApiAdapter(typeid(PublisherMigrationServiceAdapter), std::move(adapterData), NewTransport()) {}

Core::Network::RestAdapterData PublisherMigrationServiceAdapter::SettingsFromContext() {
  using Core::Infra::Environment;
  const std::string sandbox = Setting(Keys::KeyPublisherMigrationSandboxUrl);
  return Core::Network::RestAdapterData(std::string(MigrationConsts::ServiceModuleName), std::string(MigrationConsts::SdkVersion),
                                        Setting(Keys::KeyPublisherMigrationSharedSecret),
                                        {{Environment::Development, sandbox},
                                         {Environment::Test, sandbox},
                                         {Environment::Staging, sandbox},
                                         {Environment::Production, Setting(Keys::KeyPublisherMigrationProductionUrl)}},
                                        false);
}

void PublisherMigrationServiceAdapter::Authenticate(const AuthenticateRequest& request,
                                                    RestConsts::InternalSuccessHandler<AuthenticateResponse> successHandler,
                                                    RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Post<AuthenticateRequest, AuthenticateResponse>(request, MigrationConsts::Api::EndPointAuthenticate, std::move(successHandler),
                                                  std::move(errorHandler), skipValidation);
}

void PublisherMigrationServiceAdapter::GetSIWATransfersForUser(
    const GetSIWATransfersRequest& request, RestConsts::InternalSuccessHandler<GetSIWATransfersResponse> successHandler,
    RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  PostWithAuthentication<GetSIWATransfersRequest, GetSIWATransfersResponse>(
      request.AuthToken, request, MigrationConsts::Api::EndPointGetSIWATransfers, std::move(successHandler),
      std::move(errorHandler), skipValidation);
}

void PublisherMigrationServiceAdapter::CompleteSIWATransfersForUser(
    const CompleteSIWATransfersRequest& request,
    RestConsts::InternalSuccessHandler<CompleteSIWATransfersResponse> successHandler,
    RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  PostWithAuthentication<CompleteSIWATransfersRequest, CompleteSIWATransfersResponse>(
      request.AuthToken, request, MigrationConsts::Api::EndPointCompleteSIWATransfers, std::move(successHandler),
      std::move(errorHandler), skipValidation);
}

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
