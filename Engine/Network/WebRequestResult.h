#pragma once
// How a web request ended, in the engine's terms.

#include <cstdint>

namespace stavo {

enum class WebRequestResult : std::int32_t {
  InProgress,
  Success,
  // No exchange: unresolvable host, refused connection, malformed URL, time-out, abort.
  ConnectionError,
  // The exchange completed with an HTTP error status (400 or above).
  ProtocolError,
  // The answer arrived but could not be processed (for example an unknown content encoding).
  DataProcessingError,
};

// The request's internal error code, finer than the result; numbered from 0 in this order.
enum class WebRequestError : std::int32_t {
  OK,
  OKCached,
  Unknown,
  SDKError,
  UnsupportedProtocol,
  MalformattedUrl,
  CannotResolveProxy,
  CannotResolveHost,
  CannotConnectToHost,
  AccessDenied,
  GenericHttpError,
  WriteError,
  ReadError,
  OutOfMemory,
  Timeout,
  HTTPPostError,
  SSLCannotConnect,
  Aborted,
  TooManyRedirects,
  ReceivedNoData,
  SSLNotSupported,
  FailedToSendData,
  FailedToReceiveData,
  SSLCertificateError,
  SSLCipherNotAvailable,
  SSLCACertError,
  UnrecognizedContentEncoding,
  LoginFailed,
  SSLShutdownFailed,
  RedirectLimitInvalid,
  InvalidRedirect,
  CannotModifyRequest,
  HeaderNameContainsInvalidCharacters,
  HeaderValueContainsInvalidCharacters,
  CannotOverrideSystemHeaders,
  AlreadySent,
  InvalidMethod,
  NotImplemented,
  NoInternetConnection,
  DataProcessingError,
  InsecureConnectionNotAllowed,
};

}  // namespace stavo
