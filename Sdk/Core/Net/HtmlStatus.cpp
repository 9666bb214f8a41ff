/*
 * Maps raw status codes to the two enums. A status needs an exact match in the table, while a
 * category needs only the hundreds, so 299 is Undefined as a status but Success as a category.
 */
#include "Sdk/Core/Net/HtmlStatus.h"

#include <algorithm>
#include <array>

namespace Qalvi::Core::Net {

namespace {

// Mirrors the values of HtmlStatus apart from Undefined; the cast in ToHtmlStatus relies on the
// two agreeing.
constexpr std::array kDefinedCodes{
    0,   100, 101, 102, 103, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 300, 301, 302, 303, 304,
    305, 306, 307, 308, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415,
    416, 417, 418, 421, 422, 423, 424, 425, 426, 428, 430, 431, 451, 500, 501, 502, 503, 504, 505, 506,
    507, 508, 510, 511};

}  // namespace

HtmlStatus HtmlStatusUtils::ToHtmlStatus(std::int32_t code) {
  const bool defined = std::find(kDefinedCodes.begin(), kDefinedCodes.end(), code) != kDefinedCodes.end();
  return defined ? static_cast<HtmlStatus>(code) : HtmlStatus::Undefined;
}

HtmlStatusCategory HtmlStatusUtils::ToHtmlStatusCategory(std::int32_t code) {
  if (code < 0) return HtmlStatusCategory::Undefined;
  if (code == 0) return HtmlStatusCategory::Empty;
  // Integer division drops the remainder: 404 becomes 400. Codes 1 to 99 become 0 and fail the
  // range test, as do those from 600 up.
  const std::int32_t hundred = code / 100 * 100;
  return hundred >= 100 && hundred <= 500 ? static_cast<HtmlStatusCategory>(hundred) : HtmlStatusCategory::Undefined;
}

bool HtmlStatusUtils::IsRetryable(HtmlStatus status) {
  return status == HtmlStatus::BadGateway || status == HtmlStatus::ServiceUnavailable ||
         status == HtmlStatus::GatewayTimeout;
}

}  // namespace Qalvi::Core::Net
