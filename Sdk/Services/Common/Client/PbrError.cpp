#include "Sdk/Services/Common/Client/PbrError.h"

#include "Sdk/Core/Net/WebTypes.h"

namespace Qalvi::Qdk::Services::Common {

const std::map<std::string, PbrError, std::less<>>& PbrErrorUtils::Categories() {
  static const std::map<std::string, PbrError, std::less<>> categories{
      {"pbr.auth.appnotfound", PbrError::AppConfigError},
      {"pbr.auth.appmisconfigured", PbrError::AppConfigError},
      {"pbr.auth.appnotverified", PbrError::AppConfigError},
      {"pbr.auth.networkappidnotfound", PbrError::AppConfigError},
      {"pbr.auth.networkappidnotmapped", PbrError::AppConfigError},
      {"pbr.auth.unavailable", PbrError::AppConfigError},
      {"pbr.auth.externalappauthdisabled", PbrError::AppConfigError},
      {"pbr.auth.multiplenetworkappidsnotsupported", PbrError::AppConfigError},
      {"pbr.auth.missingnetworkinfo", PbrError::AppConfigError},
      {"pbr.auth.jwknotfound", PbrError::JwtConfigError},
      {"pbr.auth.jwkproviderinvalidresponse", PbrError::JwtConfigError},
      {"pbr.auth.authcodenotfound", PbrError::InvalidAuthCode},
      {"pbr.auth.authcodeinvalid", PbrError::InvalidAuthCode},
      {"pbr.cancelled", PbrError::Timeout},
      {"pbr.timeout", PbrError::Timeout},
      {"pbr.upstream.unavailable", PbrError::ServiceUnavailable},
      {"pbr.overloaded", PbrError::ServiceUnavailable},
      {"pbr.request.malformed", PbrError::Malformed},
      {"pbr.requestdecodingexception", PbrError::Malformed},
      {"pbr.decompression.exception", PbrError::Malformed},
      {"pbr.response.malformed", PbrError::Malformed},
      {"pbr.malformedpath", PbrError::Malformed},
      {"pbr.auth.malformedauth", PbrError::Malformed},
      {"pbr.auth.userunknown", PbrError::AuthError},
      {"pbr.auth.signatureinvalid", PbrError::AuthError},
      {"pbr.auth.refreshtokennotfound", PbrError::AuthError},
      {"pbr.auth.networknotsupported", PbrError::AuthError},
      {"pbr.auth.complianceauthdisabled", PbrError::AuthError},
      {"pbr.auth.expired", PbrError::AuthExpired},
      {"pbr.auth.invalidated", PbrError::AuthInvalidated},
      {"pbr.auth.networktokeninvalid", PbrError::NetworkTokenInvalid},
      {"pbr.auth.exception", PbrError::AuthException},
  };
  return categories;
}

PbrError PbrErrorUtils::GetPbrError(const Core::Net::IWebResponse& response) {
  std::optional<std::string> category = response.GetHeader(std::string(ErrorCategoryHeader));
  if (category) category = Core::Net::LowerAscii(*category);
  return GetPbrError(category);
}

PbrError PbrErrorUtils::GetPbrError(const std::optional<std::string>& category) {
  if (!category || category->empty() || !category->starts_with(PbrPrefix)) return PbrError::None;
  const auto known = Categories().find(*category);
  return known == Categories().end() ? PbrError::Undefined : known->second;
}

bool PbrErrorUtils::IsRetryable(PbrError error) {
  return error == PbrError::ServiceUnavailable || error == PbrError::Timeout;
}

}  // namespace Qalvi::Qdk::Services::Common

using Qalvi::Qdk::Services::Common::PbrError;

std::string_view sys::EnumNames<PbrError>::Name(PbrError value) {
  switch (value) {
    case PbrError::AppConfigError:
      return "AppConfigError";
    case PbrError::AuthError:
      return "AuthError";
    case PbrError::AuthExpired:
      return "AuthExpired";
    case PbrError::AuthInvalidated:
      return "AuthInvalidated";
    case PbrError::AuthException:
      return "AuthException";
    case PbrError::InvalidAuthCode:
      return "InvalidAuthCode";
    case PbrError::JwtConfigError:
      return "JwtConfigError";
    case PbrError::Malformed:
      return "Malformed";
    case PbrError::NetworkTokenInvalid:
      return "NetworkTokenInvalid";
    case PbrError::ServiceUnavailable:
      return "ServiceUnavailable";
    case PbrError::Timeout:
      return "Timeout";
    case PbrError::Undefined:
      return "Undefined";
    case PbrError::None:
      return "None";
  }
  return {};
}
