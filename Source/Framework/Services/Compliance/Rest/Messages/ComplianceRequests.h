/*
 * Gives each compliance endpoint its own request type, which differs from the others only in its
 * path. The shared base holds the address, set after construction through SetBaseUrl, and the
 * endpoint template adds the path from a constant. A new endpoint needs only a path constant and
 * one more derived class.
 */
#pragma once
// The compliance back-end's requests: all POSTs under one base address, each with its path.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Network/UnifiedRest/URBaseRequest.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceRequestBase : public Core::Network::URBaseRequest {
 public:
  // The back-end's address with its "/v2" prefix; none where the app has no back-end to talk to.
  const std::optional<std::string>& Address() const { return baseUrl_; }
  // Until this is called the address is none, and passing none clears it again.
  void SetBaseUrl(std::optional<std::string> baseUrl) { baseUrl_ = std::move(baseUrl); }
  // A none address becomes "" here, so a caller that must tell whether there is a back-end at all
  // has to ask Address().
  std::string BaseUrl() const override { return baseUrl_.value_or(""); }

 private:
  std::optional<std::string> baseUrl_;
};

// The parameter is a reference to a constant, not a text, so the argument must be an object with
// static storage duration. Different constants make different types.
template <const std::string_view& Path>
class ComplianceEndpointRequest : public ComplianceRequestBase {
 public:
  std::string UrlPath() const override { return std::string(Path); }
};

class PostGetLastAmendedLegalRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointGetLastAmendedLegal> {};
class PostAcceptTOSRequest final : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointTOSAccept> {};
class PostGetUserDataRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointGetUserData> {};
// PostGDPRConsentRequestData has no member for the choice, so accepting and denying are told apart
// by the path; swapping the two constants would send the opposite answer.
class PostGDPRAcceptConsentRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointGDPRConsentAccept> {};
class PostGDPRDenyConsentRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointGDPRConsentDeny> {};
// The same holds for CCPA, whose body carries the base members alone.
class PostCCPAAcceptConsentRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointCCPAAcceptConsent> {};
class PostCCPADenyConsentRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointCCPADenyConsent> {};
class PostAgeGateDataRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointAgeGateData> {};
class PostShowPersonalDataRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointPersonalDataShowRequest> {};
class PostVerifyMailRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointPersonalDataVerifyEmail> {};
class PostDeletePersonalDataRequest final
    : public ComplianceEndpointRequest<ComplianceServiceConsts::Api::EndpointPersonalDataDeleteRequest> {};

}  // namespace TovelGames::Framework::Services::Compliance
