#include "Source/Framework/Services/Compliance/Rest/ComplianceRestInternal.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceRequestData.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceRequests.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

using Core::Network::HttpError;
using Core::Network::URApiError;
using Api = ComplianceServiceConsts::Api;

std::shared_ptr<Core::Network::IURApiAdapter> OrShared(std::shared_ptr<Core::Network::IURApiAdapter> adapter) {
  return adapter ? std::move(adapter) : Core::Network::URApiAdapter::Shared();
}

void TakeDefault(std::optional<std::string>& value, const std::optional<std::string>& fallback) {
  if (IsNoneOrEmpty(value)) value = fallback;
}

}  // namespace

std::optional<std::string> ComplianceRestInternal::DefaultBaseUrl() {
  switch (Core::Infra::ApplicationInfo::Environment()) {
    case Core::Infra::Environment::Staging:
    case Core::Infra::Environment::Production: return std::string(Api::UrlProduction);
    default: return std::nullopt;
  }
}

ComplianceRestInternal::ComplianceRestInternal(std::string sharedSecret, std::shared_ptr<IPlatformLayer> platformLayer,
                                               std::optional<std::string> baseUrl,
                                               std::shared_ptr<Core::Network::IURApiAdapter> adapter)
    : URApiInternalAbstract(OrShared(std::move(adapter))),
      _lifecycle(std::make_shared<ComplianceApiLifecycle>(std::move(sharedSecret))),
      _platformLayer(std::move(platformLayer)),
      _baseUrl(std::move(baseUrl)) {
  if (!_platformLayer) throw sys::ArgumentNullException("platformLayer");
}

void ComplianceRestInternal::CompleteBody(ComplianceRequestDataBase& body) const {
  body.Language = _platformLayer->GetSystemLanguage();
  TakeDefault(body.UserId, _defaultUserId);
  TakeDefault(body.Qid, _defaultQid);
  TakeDefault(body.Segments, _defaultSegments);
}

bool ComplianceRestInternal::RefuseWithoutAddress(const IComplianceRestInternal::OnFail& onFail) const {
  if (_baseUrl) return false;
  const std::string message = "The compliance back-end has no address in this environment.";
  logger().Warn(message);
  if (onFail) onFail(URApiError(HttpError::InvalidRequest, message));
  return true;
}

template <class TRequest, class TResponse, class TData>
void ComplianceRestInternal::Send(std::shared_ptr<TData> body, float timeout,
                                  IComplianceRestInternal::OnSuccess<TResponse> onSuccess,
                                  IComplianceRestInternal::OnFail onFail) {
  CompleteBody(*body);
  auto request = std::make_shared<TRequest>();
  request->SetBaseUrl(_baseUrl);
  SetupRequest(*request, Core::Network::URRequestOptionsFlags::Default, nullptr, timeout, body.get(), _lifecycle);
  if (!ValidateBaseObject(*body, typeid(TData), onFail)) return;
  if (RefuseWithoutAddress(onFail)) return;
  Post<TRequest, TResponse>(std::move(request), std::move(onSuccess), std::move(onFail), _lifecycle);
}

void ComplianceRestInternal::PostGetLastAmendedLegal(
    IComplianceRestInternal::OnSuccess<PostGetLastAmendedLegalResponse> onSuccess,
    IComplianceRestInternal::OnFail onFail) {
  Send<PostGetLastAmendedLegalRequest, PostGetLastAmendedLegalResponse>(
      std::make_shared<PostGetLastAmendedLegalRequestData>(), Api::HttpTimeout5F, std::move(onSuccess),
      std::move(onFail));
}

void ComplianceRestInternal::PostGetUserData(std::optional<std::string> email,
                                             IComplianceRestInternal::OnSuccess<PostGetUserDataResponse> onSuccess,
                                             IComplianceRestInternal::OnFail onFail) {
  auto body = std::make_shared<PostGetUserDataRequestData>();
  body->Email = std::move(email);
  Send<PostGetUserDataRequest, PostGetUserDataResponse>(std::move(body), Api::HttpTimeout20F, std::move(onSuccess),
                                                        std::move(onFail));
}

void ComplianceRestInternal::PostGetUserData(IComplianceRestInternal::OnSuccess<PostGetUserDataResponse> onSuccess,
                                             IComplianceRestInternal::OnFail onFail) {
  PostGetUserData(std::nullopt, std::move(onSuccess), std::move(onFail));
}

void ComplianceRestInternal::PostAcceptTOS(IComplianceRestInternal::OnSuccess<PostAcceptTOSResponse> onSuccess,
                                           IComplianceRestInternal::OnFail onFail) {
  Send<PostAcceptTOSRequest, PostAcceptTOSResponse>(std::make_shared<PostAcceptTOSRequestData>(), Api::HttpTimeout20F,
                                                    std::move(onSuccess), std::move(onFail));
}

void ComplianceRestInternal::PostGDPRAcceptConsent(
    IComplianceRestInternal::OnSuccess<PostGDPRAcceptConsentResponse> onSuccess,
    IComplianceRestInternal::OnFail onFail) {
  Send<PostGDPRAcceptConsentRequest, PostGDPRAcceptConsentResponse>(
      std::make_shared<PostGDPRConsentRequestData>(), Api::HttpTimeout20F, std::move(onSuccess), std::move(onFail));
}

void ComplianceRestInternal::PostGDPRDenyConsent(
    IComplianceRestInternal::OnSuccess<PostGDPRDenyConsentResponse> onSuccess, IComplianceRestInternal::OnFail onFail) {
  Send<PostGDPRDenyConsentRequest, PostGDPRDenyConsentResponse>(
      std::make_shared<PostGDPRConsentRequestData>(), Api::HttpTimeout20F, std::move(onSuccess), std::move(onFail));
}

void ComplianceRestInternal::PostAgeGateData(std::string collectionTimeRfc3339, std::string ageOption,
                                             std::optional<std::string> countryCode,
                                             IComplianceRestInternal::OnSuccess<PostAgeGateDataResponse> onSuccess,
                                             IComplianceRestInternal::OnFail onFail) {
  auto body = std::make_shared<PostAgeGateDataRequestData>();
  body->AgeCollectedTime = std::move(collectionTimeRfc3339);
  body->AgeInput = std::move(ageOption);
  body->CountryCode = std::move(countryCode);
  Send<PostAgeGateDataRequest, PostAgeGateDataResponse>(std::move(body), Api::HttpTimeout20F, std::move(onSuccess),
                                                        std::move(onFail));
}

void ComplianceRestInternal::PostCCPAAcceptConsent(
    IComplianceRestInternal::OnSuccess<PostCCPAAcceptConsentResponse> onSuccess,
    IComplianceRestInternal::OnFail onFail) {
  Send<PostCCPAAcceptConsentRequest, PostCCPAAcceptConsentResponse>(
      std::make_shared<PostCCPAConsentRequestData>(), Api::HttpTimeout20F, std::move(onSuccess), std::move(onFail));
}

void ComplianceRestInternal::PostCCPADenyConsent(
    IComplianceRestInternal::OnSuccess<PostCCPADenyConsentResponse> onSuccess, IComplianceRestInternal::OnFail onFail) {
  Send<PostCCPADenyConsentRequest, PostCCPADenyConsentResponse>(
      std::make_shared<PostCCPAConsentRequestData>(), Api::HttpTimeout20F, std::move(onSuccess), std::move(onFail));
}

void ComplianceRestInternal::PostShowPersonalData(
    std::string email, IComplianceRestInternal::OnSuccess<PostShowPersonalDataResponse> onSuccess,
    IComplianceRestInternal::OnFail onFail) {
  auto body = std::make_shared<PostShowPersonalDataRequestData>();
  body->Email = std::move(email);
  Send<PostShowPersonalDataRequest, PostShowPersonalDataResponse>(std::move(body), Api::HttpTimeout20F,
                                                                  std::move(onSuccess), std::move(onFail));
}

void ComplianceRestInternal::PostVerifyMail(std::string email, std::string verificationCode,
                                            IComplianceRestInternal::OnSuccess<PostVerifyMailResponse> onSuccess,
                                            IComplianceRestInternal::OnFail onFail) {
  auto body = std::make_shared<PostVerifyMailRequestData>();
  body->Email = std::move(email);
  body->VerificationCode = std::move(verificationCode);
  Send<PostVerifyMailRequest, PostVerifyMailResponse>(std::move(body), Api::HttpTimeout20F, std::move(onSuccess),
                                                      std::move(onFail));
}

void ComplianceRestInternal::PostDeletePersonalData(
    bool isTOSAccepted, std::optional<bool> isGDPRConsentAccepted,
    IComplianceRestInternal::OnSuccess<PostDeletePersonalDataResponse> onSuccess,
    IComplianceRestInternal::OnFail onFail) {
  auto body = std::make_shared<PostDeletePersonalDataRequestData>();
  body->IsTOSAccepted = isTOSAccepted;
  body->IsGDPRConsentAccepted = isGDPRConsentAccepted;
  Send<PostDeletePersonalDataRequest, PostDeletePersonalDataResponse>(std::move(body), Api::HttpTimeout20F,
                                                                      std::move(onSuccess), std::move(onFail));
}

}  // namespace TovelGames::Framework::Services::Compliance
