#include "Sdk/Core/Net/StavoWebRequestImplementation/StavoWebErrors.h"

#include "Sdk/Core/Conversion/StringUtil.h"

namespace Qalvi::Core::Net::StavoWebRequestImplementation {

using T = StavoWebErrorTexts;

std::int32_t ParseiOSErrorCodeFromErrorString(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return -1;
  std::int32_t code = -1;
  return Util::StringUtil::TryParseInvariant(text.substr(0, comma), code) ? code : -1;
}

WebError GetWebError(const std::optional<std::string>& errorText) {
  if (!errorText || errorText->empty()) return WebError::None;
  const std::string& text = *errorText;
  const std::int32_t code = ParseiOSErrorCodeFromErrorString(text);
  if (code < -1999) return WebError::UnknownError;
  if (code >= -1205 && code <= -1200) return WebError::SslError;
  if (code >= -1102 && code <= -1100) return WebError::UnknownError;
  if (code >= -1014 && code <= -999) {
    switch (code) {
      case -1009: case -1005: case -1004: return WebError::NoInternet;
      case -1006: case -1003: return WebError::NoDns;
      case -1002: case -1000: return WebError::BadRequest;
      case -1001: return WebError::Timeout;
      default: return WebError::UnknownError;
    }
  }
  if (code < -1) return WebError::UnknownError;
  if (text == T::NoDns || text.starts_with(T::NoDnsPre) || text.starts_with(T::DnsTimeoutPre) ||
      text.starts_with(T::DnsAndroidPre)) {
    return WebError::NoDns;
  }
  if (text == T::NoInternet || text == T::NoInternet2 || text == T::NoInternet3 || text == T::NoInternet4 ||
      text.starts_with(T::NoInternetAndroid)) {
    return WebError::NoInternet;
  }
  if (text == T::ClientTimeout || text == T::ClientTimeoutWindows || text.starts_with(T::ClientTimeoutAndroid)) {
    return WebError::Timeout;
  }
  if (text == T::ConnectionLost) return WebError::NetworkingError;
  return WebError::UnknownError;
}

bool IsRetryableLowLevelNetworkError(const std::optional<std::string>& errorText, stavo::WebRequestError requestError) {
  if (!errorText || errorText->empty()) return false;
  const std::string& text = *errorText;
  const std::int32_t code = ParseiOSErrorCodeFromErrorString(text);
  if (code != -1) {
    if (code >= -1205 && code <= -1200) return true;
    switch (code) {
      case -1013: case -1012: case -1009: case -1008: case -1006: case -1005: case -1004: case -1003: return true;
      default: return false;
    }
  }
  return text == T::ConnectionLost || text == T::SslHandshakeErrorIos || text == T::CannotConnectDestinationHost ||
         requestError == stavo::WebRequestError::CannotConnectToHost ||
         requestError == stavo::WebRequestError::SSLCannotConnect || text.starts_with(T::SslHandshakeErrorAndroid1) ||
         text.starts_with(T::SslHandshakeErrorAndroid2);
}

}  // namespace Qalvi::Core::Net::StavoWebRequestImplementation
