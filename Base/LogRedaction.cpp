#include "Base/LogRedaction.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include <nlohmann/json.hpp>

namespace sys::LogRedaction {

namespace {

// Matched against the name in lower case without "-", "_" and blanks, so that "api_key", "X-Api-Key" and
// "apiKey" are one word. Bare "key" and "session" would hide ids and settings that are no secret.
constexpr std::array<std::string_view, 11> kSecretWords = {"token",    "signature", "secret", "receipt",
                                                            "email",    "authorization", "jwt",  "password",
                                                            "cookie",   "apikey",    "privatekey"};

// As deep as the JSON readers go; a deeper span is shown only by its size and fingerprint.
constexpr std::size_t kMaxDepth = 256;

std::string FoldedName(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (const char c : text) {
    if (c == '-' || c == '_' || c == ' ') continue;
    folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

std::string Dump(const nlohmann::ordered_json& document) {
  return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Follows quoted strings through a scan, so that brackets inside them are not counted.
struct QuotedStrings {
  bool quoted = false;

  // Whether text[i] belongs to a quoted string (its quotes included); moves i past an escaped character.
  bool Skip(std::string_view text, std::size_t& i) {
    if (quoted) {
      if (text[i] == '\\') {
        ++i;
      } else if (text[i] == '"') {
        quoted = false;
      }
      return true;
    }
    quoted = text[i] == '"';
    return quoted;
  }
};

// Whether brackets outside quoted strings nest deeper than kMaxDepth.
bool NestsTooDeep(std::string_view text) {
  std::size_t depth = 0;
  QuotedStrings strings;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (strings.Skip(text, i)) continue;
    const char c = text[i];
    if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) return true;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return false;
}

// Whether anything was replaced. Recurses once per level of a document no deeper than kMaxDepth.
bool RedactMembers(nlohmann::ordered_json& value);

// A string value that holds a JSON object or list is redacted inside and written back compactly; one
// too deep to read shows as its size and fingerprint.
bool RedactEmbedded(nlohmann::ordered_json& text) {
  const auto& held = text.get_ref<const std::string&>();
  const auto first = held.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || (held[first] != '{' && held[first] != '[')) return false;
  if (NestsTooDeep(held)) {
    text = SizeAndFingerprint(held);
    return true;
  }
  nlohmann::ordered_json inner = nlohmann::ordered_json::parse(held, nullptr, false);
  if (inner.is_discarded() || !RedactMembers(inner)) return false;
  text = Dump(inner);
  return true;
}

bool RedactMembers(nlohmann::ordered_json& value) {
  bool redacted = false;
  if (value.is_object()) {
    for (auto& [name, member] : value.items()) {
      if (IsSecretName(name)) {
        member = std::string(RedactedText);
        redacted = true;
      } else {
        redacted = RedactMembers(member) || redacted;
      }
    }
  } else if (value.is_array()) {
    for (nlohmann::ordered_json& element : value) redacted = RedactMembers(element) || redacted;
  } else if (value.is_string()) {
    redacted = RedactEmbedded(value);
  }
  return redacted;
}

// A bracketed span of a log line, with the spans directly inside it.
struct Span {
  std::size_t begin;
  std::size_t end;  // one past the closing bracket
  bool tooDeep;
  std::vector<Span> inner;
};

// The spans of a line found in one pass with a stack of the brackets open: the outermost spans that
// close, in order. A closer without an opener is text; the spans inside an opener that never closes
// count as outermost. Brackets nested deeper than kMaxDepth are not followed: the span around them is
// marked too deep, and so is the rest of the line from an unclosed span that holds them.
struct LineSpans {
  std::vector<Span> outermost;
  std::optional<std::size_t> unreadableFrom;
};

LineSpans FindSpans(std::string_view text) {
  struct Open {
    std::size_t begin;
    bool tooDeep = false;
    std::vector<Span> inner;
  };
  std::vector<Open> open;
  std::vector<Span> outermost;
  std::size_t ignoredOpeners = 0;
  QuotedStrings strings;
  const auto innerOfTop = [&]() -> std::vector<Span>& { return open.empty() ? outermost : open.back().inner; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (open.empty()) {
      if (c == '{' || c == '[') open.push_back(Open{i, false, {}});
      continue;
    }
    if (strings.Skip(text, i)) continue;
    if (c == '{' || c == '[') {
      if (open.size() < kMaxDepth) {
        open.push_back(Open{i, false, {}});
      } else {
        ++ignoredOpeners;
        open.back().tooDeep = true;
      }
    } else if (c == '}' || c == ']') {
      if (ignoredOpeners > 0) {
        --ignoredOpeners;
        continue;
      }
      Open closed = std::move(open.back());
      open.pop_back();
      if (!open.empty() && closed.tooDeep) open.back().tooDeep = true;
      innerOfTop().push_back(Span{closed.begin, i + 1, closed.tooDeep, std::move(closed.inner)});
    }
  }
  LineSpans spans;
  // Innermost first: what an unclosed opener held moves out to the level around it.
  while (!open.empty()) {
    Open unclosed = std::move(open.back());
    open.pop_back();
    if (unclosed.tooDeep) {
      spans.unreadableFrom = unclosed.begin;
      if (!open.empty()) open.back().tooDeep = true;
      continue;
    }
    std::vector<Span>& around = innerOfTop();
    for (Span& span : unclosed.inner) around.push_back(std::move(span));
  }
  spans.outermost = std::move(outermost);
  if (spans.unreadableFrom) {
    std::erase_if(spans.outermost, [&spans](const Span& span) { return span.begin >= *spans.unreadableFrom; });
  }
  return spans;
}

// Appends the span redacted, or the text and the spans within it when it is not JSON; answers whether
// anything was replaced.
bool AppendRedacted(std::string_view text, const Span& span, std::string& out) {
  const std::string_view whole = text.substr(span.begin, span.end - span.begin);
  if (span.tooDeep) {
    out += SizeAndFingerprint(whole);
    return true;
  }
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(whole, nullptr, false);
  if (!document.is_discarded()) {
    if (!RedactMembers(document)) {
      out += whole;
      return false;
    }
    out += Dump(document);
    return true;
  }
  bool redacted = false;
  std::size_t copied = span.begin;
  for (const Span& inner : span.inner) {
    out += text.substr(copied, inner.begin - copied);
    redacted = AppendRedacted(text, inner, out) || redacted;
    copied = inner.end;
  }
  out += text.substr(copied, span.end - copied);
  return redacted;
}

}  // namespace

bool IsSecretName(std::string_view name) {
  const std::string folded = FoldedName(name);
  return std::any_of(kSecretWords.begin(), kSecretWords.end(),
                     [&folded](std::string_view word) { return folded.find(word) != std::string::npos; });
}

std::string RedactJson(std::string_view json) {
  if (NestsTooDeep(json)) return "not JSON, " + SizeAndFingerprint(json);
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(json, nullptr, false);
  if (document.is_discarded()) return "not JSON, " + SizeAndFingerprint(json);
  RedactMembers(document);
  return Dump(document);
}

std::string RedactText(std::string_view text) {
  const LineSpans spans = FindSpans(text);
  std::string redacted;
  bool replaced = false;
  std::size_t copied = 0;
  for (const Span& span : spans.outermost) {
    redacted.append(text.substr(copied, span.begin - copied));
    replaced = AppendRedacted(text, span, redacted) || replaced;
    copied = span.end;
  }
  if (spans.unreadableFrom) {
    redacted.append(text.substr(copied, *spans.unreadableFrom - copied));
    redacted.append(SizeAndFingerprint(text.substr(*spans.unreadableFrom)));
    return redacted;
  }
  if (!replaced) return std::string(text);
  redacted.append(text.substr(copied));
  return redacted;
}

std::string Fingerprint(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return "?";
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < std::min(length, 8U); ++i) {
    hex += kDigits[digest[i] >> 4U];
    hex += kDigits[digest[i] & 0x0FU];
  }
  return hex;
}

std::string_view PathOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme != std::string_view::npos) {
    url.remove_prefix(scheme + 3);
    const std::size_t slash = url.find_first_of("/?#");
    url.remove_prefix(slash == std::string_view::npos ? url.size() : slash);
  }
  url = url.substr(0, url.find_first_of("?#"));
  return url.empty() ? std::string_view("/") : url;
}

std::string SizeAndFingerprint(std::string_view body) {
  return std::to_string(body.size()) + " bytes #" + Fingerprint(body);
}

std::string Summary(const Exchange& exchange) {
  return std::string(exchange.method) + " " + std::string(PathOf(exchange.url)) + " status " +
         (exchange.status ? std::to_string(*exchange.status) : std::string("none")) + ", request " +
         std::to_string(exchange.requestBytes) + " bytes, response " +
         (exchange.responseBody ? SizeAndFingerprint(*exchange.responseBody) : std::string("none"));
}

}  // namespace sys::LogRedaction
