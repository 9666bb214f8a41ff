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

// Whether the name, in any letter case and with "-", "_" and blanks left out, contains "token",
// "signature", "secret", "receipt", "email", "authorization", "jwt", "password", "cookie", "apikey" or
// "privatekey" ("purchaseToken", "x-signature", "Set-Cookie" and "X-Api-Key" do; "key" alone does not).
bool IsSecretName(std::string_view name);

// The JSON text with the value of every member IsSecretName names replaced by "[Redacted]", in
// nested objects and lists too, and inside string values that themselves hold a JSON object or list
// (such a string keeps its place, rewritten compactly). Text that is not JSON, or nests deeper than the
// JSON readers go (256 levels), shows only as its size and fingerprint.
std::string RedactJson(std::string_view json);

// A log line with every JSON object or list inside it redacted as RedactJson does; the text around
// them, and a line without a secret, stay exactly as they were. One pass over the line finds the
// bracketed spans, so any line costs time in proportion to its length (times the nesting depth at
// worst); a span nested deeper than 256 levels, or the rest of the line from an unclosed one that holds
// such a span, shows only as its size and fingerprint. Call it only for a line that will be written.
std::string RedactText(std::string_view text);

// "<size> bytes #<fingerprint>": a body, or any value too private to show, in a log line.
std::string SizeAndFingerprint(std::string_view body);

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
