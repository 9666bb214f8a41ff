#pragma once
// What a log line may show of secret or personal data: the one rule every logger of requests,
// answers and events applies. Values under names like token, signature, secret, receipt, email or
// authorization are replaced by "[Redacted]"; a whole exchange is shown as its method, path, status,
// sizes and a fingerprint of the answer, never its bodies. Pure functions, any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sys::LogRedaction {

inline constexpr std::string_view RedactedText = "[Redacted]";

// Whether the name, in any letter case, contains "token", "signature", "secret", "receipt", "email"
// or "authorization" ("purchaseToken", "x-signature" and "Authorization" do).
bool IsSecretName(std::string_view name);

// The JSON text with the value of every member IsSecretName names replaced by "[Redacted]", in
// nested objects and lists too, and inside string values that themselves hold a JSON object or list
// (such a string keeps its place, rewritten compactly). Text that is not JSON shows only as its size
// and fingerprint.
std::string RedactJson(std::string_view json);

// A log line with every JSON object or list inside it redacted as RedactJson does; the text around
// them, and a line without a secret, stay exactly as they were.
std::string RedactText(std::string_view text);

// 16 lower-case hexadecimal digits of the bytes' SHA-256: lines about the same body can be matched
// without showing it.
std::string Fingerprint(std::string_view bytes);

struct Exchange {
  std::string_view method;
  // Only its path is shown: the host and the query (which may carry values) are left out.
  std::string_view url;
  std::optional<long> status;
  std::size_t requestBytes = 0;
  std::optional<std::string_view> responseBody;
};

// "POST /v2/consent status 200, request 120 bytes, response 48 bytes #<fingerprint>"; "status none"
// and "response none" for what is absent.
std::string Summary(const Exchange& exchange);

// The path of a URL: what follows the scheme and host up to the query or fragment; "/" when empty.
std::string_view PathOf(std::string_view url);

}  // namespace sys::LogRedaction
