#pragma once
// How the engine's error texts become WebError values. The texts differ by platform: Android exception
// texts, Apple's texts that begin with a numeric error code and a comma, and desktop texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Network/WebRequestResult.h"
#include "Sdk/Core/Net/WebTypes.h"

namespace Qalvi::Core::Net::StavoWebRequestImplementation {

struct StavoWebErrorTexts {
  static constexpr std::string_view ClientTimeout = "timeout exceeded";
  static constexpr std::string_view ClientTimeoutWindows = "Request timeout";
  static constexpr std::string_view ClientTimeoutAndroid = "java.net.SocketTimeoutException:";
  static constexpr std::string_view CorruptResponse = "corrupt response";
  static constexpr std::string_view ApiError = "api error";
  static constexpr std::string_view NoInternet = "No internet connection found.";
  static constexpr std::string_view NoInternet2 = "The Internet connection appears to be offline.";
  static constexpr std::string_view NoInternet3 = "Network is unreachable";
  static constexpr std::string_view NoInternet4 = "Cannot resolve destination host";
  static constexpr std::string_view NoInternetAndroid = "java.net.NoRouteToHostException:";
  static constexpr std::string_view NoDnsPre = "Could not resolve host:";
  static constexpr std::string_view NoDns = "A server with the specified hostname could not be found.";
  static constexpr std::string_view DnsTimeoutPre = "Resolving host timed out:";
  static constexpr std::string_view DnsAndroidPre = "java.net.UnknownHostException:";
  static constexpr std::string_view ConnectionLost = "The network connection was lost.";
  static constexpr std::string_view SslHandshakeErrorIos =
      "An SSL error has occurred and a secure connection to the server cannot be made.";
  static constexpr std::string_view SslHandshakeErrorAndroid1 = "javax.net.ssl.SSLHandshakeException:";
  static constexpr std::string_view SslHandshakeErrorAndroid2 = "javax.net.ssl.SSLException: SSL handshake";
  static constexpr std::string_view CannotConnectDestinationHost = "Cannot connect to destination host.";
};

// The number before the first ',' of an Apple error text; -1 without one.
std::int32_t ParseiOSErrorCodeFromErrorString(std::string_view text);
WebError GetWebError(const std::optional<std::string>& errorText);
// Failures worth an immediate new attempt: lost connections, failed handshakes and connects.
bool IsRetryableLowLevelNetworkError(const std::optional<std::string>& errorText, stavo::WebRequestError requestError);

}  // namespace Qalvi::Core::Net::StavoWebRequestImplementation
