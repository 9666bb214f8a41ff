/*
 * Gives status codes and their categories as enums whose numbers equal the codes, so that the
 * stateless helpers in HtmlStatusUtils can check a number and then simply cast it. Both enums use
 * -1 for what cannot be named and 0 for an empty status.
 */
#pragma once
// HTTP status codes as the SDK names them (430 is its "too many requests"), their categories, and
// which of them are worth retrying.

#include <cstdint>

namespace Qalvi::Core::Net {

// Info to ServerError carry the first code of their hundred. ToHtmlStatusCategory casts a
// rounded-down code to this type, so renumbering them would break it.
enum class HtmlStatusCategory : std::int32_t {
  Undefined = -1,
  Empty = 0,
  Info = 100,
  Success = 200,
  Redirect = 300,
  ClientError = 400,
  ServerError = 500,
};

// A new entry must also be added to kDefinedCodes in HtmlStatus.cpp, or ToHtmlStatus will keep
// returning Undefined for its code.
enum class HtmlStatus : std::int32_t {
  Undefined = -1, Empty = 0,
  Continue = 100, SwitchingProtocols = 101, Processing = 102, EarlyHints = 103,
  Ok = 200, Created = 201, Accepted = 202, NonAuthoritativeInfo = 203, NoContent = 204, ResetContent = 205,
  PartialContent = 206, MultiStatus = 207, AlreadyReported = 208, ImUsed = 209,
  MultipleChoices = 300, MovedPermanently = 301, Found = 302, SeeOther = 303, NotModified = 304, UseProxy = 305,
  SwitchProxy = 306, TemporaryRedirect = 307, PermanentRedirect = 308,
  BadRequest = 400, Unauthorized = 401, PaymentRequired = 402, Forbidden = 403, NotFound = 404,
  MethodNotAllowed = 405, NotAcceptible = 406, ProxyAuthoriztionRequired = 407, RequestTimeout = 408,
  Conflict = 409, Gone = 410, LengthRequired = 411, PreconditionFailed = 412, PayloadTooLarge = 413,
  UriTooLong = 414, UnsupportedMediaType = 415, RangeNotSatisfiable = 416, ExpectationFailed = 417,
  ImATeapot = 418, MisdirectionReport = 421, UnprocessaableEntity = 422, Locked = 423, FailedDependency = 424,
  // 429 has no entry, so it becomes Undefined as a status, though its raw code still has the
  // category ClientError.
  TooEarly = 425, UpgradeRequired = 426, PreconditionRequired = 428, TooManyRequests = 430,
  RequestHeaderFieldsTooLarge = 431, UnavailableForLegalReasons = 451,
  InternalServiceError = 500, NotImplemented = 501, BadGateway = 502, ServiceUnavailable = 503,
  GatewayTimeout = 504, HttpVersionNotSupported = 505, VariantAlsoNegotiates = 506, InsufficientStorage = 507,
  LoopDetected = 508, NotExtended = 510, NetworkAuthenticationRequired = 511,
};

class HtmlStatusUtils {
 public:
  // Undefined for a code that is not one of the listed values.
  static HtmlStatus ToHtmlStatus(std::int32_t code);
  static HtmlStatusCategory ToHtmlStatusCategory(std::int32_t code);
  // Can tell less than the overload for raw codes: 299 has already become Undefined (-1) as a
  // status, so its category here is Undefined, not Success.
  static HtmlStatusCategory ToHtmlStatusCategory(HtmlStatus status) {
    return ToHtmlStatusCategory(static_cast<std::int32_t>(status));
  }
  // Gateway errors only: 502, 503, 504.
  static bool IsRetryable(HtmlStatus status);
};

}  // namespace Qalvi::Core::Net
