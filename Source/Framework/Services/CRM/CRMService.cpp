#include "Source/Framework/Services/CRM/CRMService.h"

#include <string_view>
#include <utility>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/CRM/Adapters/TovelCRMServiceApiAdapter.h"
#include "Source/Framework/Services/CRM/CRMServiceContextDef.h"
#include "Source/Framework/Services/CRM/CRMStateListenerService.h"
#include "Source/Framework/Services/CRM/Interfaces/ICRMServiceRedeemCode.h"
#include "Source/Framework/Services/CRM/Interfaces/ICRMServiceRedeemGift.h"

namespace TovelGames::Framework::Services::CRM {
namespace {

using Keys = CRMServiceConsts::Context;
using Core::Network::RestErrorResponse;
namespace Response = Adapters::Response;
namespace Request = Adapters::Request;

template <class TCallback>
void RequireErrorCallback(const TCallback& errorCallback, std::string_view operation) {
  if (errorCallback) return;
  throw Core::TVExceptionHelper::CreateException(
      Core::TVCoreErrors::GenericException,
      "CRMService." + std::string(operation) +
          " method cannot be executed! errorCallback cannot be found! [source:CRMService]");
}

// The handler of the code's product accepted the code.
bool GrantCode(const Data::RedeemedCodeData& code) {
  RedeemCodeImplementations handlers;
  if (!Core::Context::GetInstance().TryGet(Keys::Name, Keys::KeyRedeemCodeImplementations, handlers)) return false;
  if (handlers.Empty()) return false;
  const auto* handler = handlers.Find(code.product);
  return handler != nullptr && *handler != nullptr && (*handler)->CompleteRedeem(code);
}

bool GrantGifts(const std::vector<Data::RedeemGiftData>& gifts) {
  const auto handler = CRMServiceConsts::Config::RedeemGiftImplementation();
  return handler != nullptr && handler->CompleteRedeem(gifts);
}

}  // namespace

CRMService::CRMService() : AbstractService(std::make_shared<CRMServiceContextDef>()) {}

void CRMService::Awake() {
  // Names only: the values are the deployment's.
  const Core::Context& context = Core::Context::GetInstance();
  for (const std::string_view key : {Keys::KeySharedSecret, Keys::KeyProductionBaseUrl, Keys::KeySandboxBaseUrl}) {
    std::string value;
    if (!context.TryGet(Keys::Name, key, value) || value.empty()) {
      logger().Error("The CRM setting '{0}' is missing: its requests fail.", std::string(key));
    }
  }
  _adapter = std::make_unique<Adapters::TovelCRMServiceApiAdapter>(
      Adapters::TovelCRMServiceApiAdapter::DefaultAdapterData());
}

void CRMService::Start() { Core::ServiceUtils::LoadDependency<CRMStateListenerService, CRMStateListenerService>(); }

std::string CRMService::UserId() { return _userService ? _userService->GetUserId() : std::string(); }

void CRMService::RedeemPromoCode(const std::string& code, Callback successCallback, Callback errorCallback) {
  RequireErrorCallback(errorCallback, "RedeemPromoCode");
  if (!successCallback || code.empty()) {
    errorCallback();
    return;
  }
  _adapter->RedeemCode(
      Request::RedeemCodeRequest(UserId(), code),
      [successCallback, errorCallback](std::shared_ptr<Response::RedeemCodeResponse> response) {
        if (response->Validate() && GrantCode(*response->code)) {
          successCallback();
        } else {
          errorCallback();
        }
      },
      [errorCallback](std::shared_ptr<RestErrorResponse>) { errorCallback(); });
}

void CRMService::ClaimPromoCode(const std::string& code, Callback successCallback, ClaimErrorCallback errorCallback,
                                const std::string& sourceType) {
  RequireErrorCallback(errorCallback, "ClaimPromoCode");
  if (!successCallback) {
    errorCallback(CRMServiceConsts::ErrorCodes::Unknown);
    return;
  }
  _adapter->ClaimPromoCode(
      Request::ClaimPromoCodeRequest(UserId(), code, sourceType, CRMServiceConsts::Config::Payload()),
      [successCallback, errorCallback](std::shared_ptr<Response::ClaimPromoCodeResponse> response) {
        if (response->gift && GrantGifts({*response->gift})) {
          successCallback();
        } else {
          errorCallback(CRMServiceConsts::ErrorCodes::Unknown);
        }
      },
      [errorCallback](std::shared_ptr<RestErrorResponse> error) { errorCallback(error->errorCode); });
}

void CRMService::RedeemGift(Callback successCallback, Callback errorCallback,
                            std::optional<std::vector<std::string>> sourceTypes) {
  RequireErrorCallback(errorCallback, "RedeemGift");
  if (!successCallback) {
    errorCallback();
    return;
  }
  _adapter->RedeemGift(
      RedeemGiftRequest(UserId(), std::move(sourceTypes)),
      [successCallback, errorCallback](std::shared_ptr<Response::RedeemGiftResponse> response) {
        if (response->gifts && GrantGifts(*response->gifts)) {
          successCallback();
        } else {
          errorCallback();
        }
      },
      [errorCallback](std::shared_ptr<RestErrorResponse>) { errorCallback(); });
}

void CRMService::ValidateRedeemGift(const std::vector<std::string>& ids) {
  if (ids.empty()) {
    logger().Error("There is no item to be validated!");
    return;
  }
  const Core::Logging::Logger* log = &logger();
  _adapter->ValidateRedeemGift(
      Request::RedeemGiftValidationRequest(UserId(), ids),
      [log](std::shared_ptr<Response::RedeemGiftResponse>) { log->Info("Redeemed items are validated"); },
      [log](std::shared_ptr<RestErrorResponse>) { log->Error("Redeemed items are not validated!"); });
}

void CRMService::GetServerUserAttributes(UserAttributesCallback successCallback, Callback errorCallback) {
  RequireErrorCallback(errorCallback, "GetServerUserAttributes");
  if (!successCallback) {
    errorCallback();
    return;
  }
  const Core::Logging::Logger* log = &logger();
  _adapter->GetUserAttributes(
      Request::GetUserAttributesRequest(UserId(), CRMServiceConsts::Config::Payload()),
      [log, successCallback, errorCallback](std::shared_ptr<Response::GetUserAttributesResponse> response) {
        if (!response->Validate()) {
          errorCallback();
          return;
        }
        UserAttributes attributes;
        if (response->data) {
          for (const auto& [name, value] : response->data->items()) attributes[name] = value;
        } else {
          log->Error("Could not parse response data. Error details: {0}", "the answer carries no data");
        }
        successCallback(attributes);
      },
      [log, errorCallback](std::shared_ptr<RestErrorResponse> error) {
        log->Error("Could not get the data from server. Error response: {0}", error->rawResponse.value_or(""));
        errorCallback();
      });
}

}  // namespace TovelGames::Framework::Services::CRM
