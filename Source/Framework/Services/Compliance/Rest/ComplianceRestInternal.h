#pragma once
// The compliance back-end client: signed JSON POSTs under "/v2". The host is a setting: the built-in
// production host for the Staging and Production environments and none elsewhere, where every call
// fails without being sent. Main thread.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/UnifiedRest/IURApiAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiInternalAbstract.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceApiLifecycle.h"
#include "Source/Framework/Services/Compliance/Rest/IComplianceRestInternal.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceRequestDataBase;
class IPlatformLayer;

class ComplianceRestInternal final : public Core::Network::URApiInternalAbstract, public IComplianceRestInternal {
 public:
  // The back-end's address for the app's environment: none outside Staging and Production.
  static std::optional<std::string> DefaultBaseUrl();

  // sys::ArgumentNullException "platformLayer" without a platform layer. Sends through the shared REST
  // pipeline unless given one.
  ComplianceRestInternal(std::string sharedSecret, std::shared_ptr<IPlatformLayer> platformLayer,
                         std::optional<std::string> baseUrl = DefaultBaseUrl(),
                         std::shared_ptr<Core::Network::IURApiAdapter> adapter = nullptr);

  void SetDefaultQid(std::optional<std::string> qid) override { _defaultQid = std::move(qid); }
  void SetDefaultUserId(std::optional<std::string> userId) override { _defaultUserId = std::move(userId); }
  void SetDefaultSegments(std::optional<std::string> segments) override { _defaultSegments = std::move(segments); }

  void PostGetLastAmendedLegal(IComplianceRestInternal::OnSuccess<PostGetLastAmendedLegalResponse> onSuccess,
                               IComplianceRestInternal::OnFail onFail) override;
  void PostGetUserData(std::optional<std::string> email,
                       IComplianceRestInternal::OnSuccess<PostGetUserDataResponse> onSuccess,
                       IComplianceRestInternal::OnFail onFail) override;
  void PostGetUserData(IComplianceRestInternal::OnSuccess<PostGetUserDataResponse> onSuccess,
                       IComplianceRestInternal::OnFail onFail) override;
  void PostAcceptTOS(IComplianceRestInternal::OnSuccess<PostAcceptTOSResponse> onSuccess,
                     IComplianceRestInternal::OnFail onFail) override;
  void PostGDPRAcceptConsent(IComplianceRestInternal::OnSuccess<PostGDPRAcceptConsentResponse> onSuccess,
                             IComplianceRestInternal::OnFail onFail) override;
  void PostGDPRDenyConsent(IComplianceRestInternal::OnSuccess<PostGDPRDenyConsentResponse> onSuccess,
                           IComplianceRestInternal::OnFail onFail) override;
  void PostAgeGateData(std::string collectionTimeRfc3339, std::string ageOption, std::optional<std::string> countryCode,
                       IComplianceRestInternal::OnSuccess<PostAgeGateDataResponse> onSuccess,
                       IComplianceRestInternal::OnFail onFail) override;
  void PostCCPAAcceptConsent(IComplianceRestInternal::OnSuccess<PostCCPAAcceptConsentResponse> onSuccess,
                             IComplianceRestInternal::OnFail onFail) override;
  void PostCCPADenyConsent(IComplianceRestInternal::OnSuccess<PostCCPADenyConsentResponse> onSuccess,
                           IComplianceRestInternal::OnFail onFail) override;
  void PostShowPersonalData(std::string email,
                            IComplianceRestInternal::OnSuccess<PostShowPersonalDataResponse> onSuccess,
                            IComplianceRestInternal::OnFail onFail) override;
  void PostVerifyMail(std::string email, std::string verificationCode,
                      IComplianceRestInternal::OnSuccess<PostVerifyMailResponse> onSuccess,
                      IComplianceRestInternal::OnFail onFail) override;
  void PostDeletePersonalData(bool isTOSAccepted, std::optional<bool> isGDPRConsentAccepted,
                              IComplianceRestInternal::OnSuccess<PostDeletePersonalDataResponse> onSuccess,
                              IComplianceRestInternal::OnFail onFail) override;

 private:
  // Creates the request for the body (defaults and language first, so the signature covers them),
  // validates the body and sends it.
  template <class TRequest, class TResponse, class TData>
  void Send(std::shared_ptr<TData> body, float timeout, IComplianceRestInternal::OnSuccess<TResponse> onSuccess,
            IComplianceRestInternal::OnFail onFail);
  void CompleteBody(ComplianceRequestDataBase& body) const;
  bool RefuseWithoutAddress(const IComplianceRestInternal::OnFail& onFail) const;

  std::shared_ptr<ComplianceApiLifecycle> _lifecycle;
  std::shared_ptr<IPlatformLayer> _platformLayer;
  std::optional<std::string> _baseUrl;
  std::optional<std::string> _defaultUserId;
  std::optional<std::string> _defaultQid;
  std::optional<std::string> _defaultSegments;
};

}  // namespace TovelGames::Framework::Services::Compliance
