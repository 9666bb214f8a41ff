#pragma once
// The signed client of the compliance back-end. Every call ends in exactly one of its two callbacks,
// on the main thread; an absent callback drops its outcome.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/UnifiedRest/URApiError.h"

namespace TovelGames::Framework::Services::Compliance {

class PostGetLastAmendedLegalResponse;
class PostGetUserDataResponse;
class PostAcceptTOSResponse;
class PostGDPRAcceptConsentResponse;
class PostGDPRDenyConsentResponse;
class PostAgeGateDataResponse;
class PostCCPAAcceptConsentResponse;
class PostCCPADenyConsentResponse;
class PostShowPersonalDataResponse;
class PostVerifyMailResponse;
class PostDeletePersonalDataResponse;

class IComplianceRestInternal {
 public:
  template <class TResponse>
  using OnSuccess = std::function<void(std::shared_ptr<TResponse> response)>;
  using OnFail = std::function<void(const Core::Network::URApiError& error)>;

  virtual ~IComplianceRestInternal() = default;

  // Used by every later request whose body leaves the value empty; none clears it.
  virtual void SetDefaultQid(std::optional<std::string> qid) = 0;
  virtual void SetDefaultUserId(std::optional<std::string> userId) = 0;
  virtual void SetDefaultSegments(std::optional<std::string> segments) = 0;

  virtual void PostGetLastAmendedLegal(OnSuccess<PostGetLastAmendedLegalResponse> onSuccess, OnFail onFail) = 0;
  // A none e-mail is sent as null.
  virtual void PostGetUserData(std::optional<std::string> email, OnSuccess<PostGetUserDataResponse> onSuccess,
                               OnFail onFail) = 0;
  virtual void PostGetUserData(OnSuccess<PostGetUserDataResponse> onSuccess, OnFail onFail) = 0;
  virtual void PostAcceptTOS(OnSuccess<PostAcceptTOSResponse> onSuccess, OnFail onFail) = 0;
  virtual void PostGDPRAcceptConsent(OnSuccess<PostGDPRAcceptConsentResponse> onSuccess, OnFail onFail) = 0;
  virtual void PostGDPRDenyConsent(OnSuccess<PostGDPRDenyConsentResponse> onSuccess, OnFail onFail) = 0;
  // collectionTimeRfc3339 is the local time of the age entry; ageOption one of the offered age ranges.
  virtual void PostAgeGateData(std::string collectionTimeRfc3339, std::string ageOption,
                               std::optional<std::string> countryCode, OnSuccess<PostAgeGateDataResponse> onSuccess,
                               OnFail onFail) = 0;
  virtual void PostCCPAAcceptConsent(OnSuccess<PostCCPAAcceptConsentResponse> onSuccess, OnFail onFail) = 0;
  virtual void PostCCPADenyConsent(OnSuccess<PostCCPADenyConsentResponse> onSuccess, OnFail onFail) = 0;
  virtual void PostShowPersonalData(std::string email, OnSuccess<PostShowPersonalDataResponse> onSuccess,
                                    OnFail onFail) = 0;
  virtual void PostVerifyMail(std::string email, std::string verificationCode,
                              OnSuccess<PostVerifyMailResponse> onSuccess, OnFail onFail) = 0;
  // A none GDPR consent is sent as null (unknown).
  virtual void PostDeletePersonalData(bool isTOSAccepted, std::optional<bool> isGDPRConsentAccepted,
                                      OnSuccess<PostDeletePersonalDataResponse> onSuccess, OnFail onFail) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
