#include "Base/LogRedaction.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

namespace sys::LogRedaction {

namespace {

constexpr std::array<std::string_view, 6> kSecretWords = {"token",   "signature", "secret",
                                                           "receipt", "email",     "authorization"};

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string Dump(const nlohmann::ordered_json& document) {
  return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Whether anything was replaced.
bool RedactMembers(nlohmann::ordered_json& value);

// A string value that holds a JSON object or list is redacted inside and written back compactly.
bool RedactEmbedded(nlohmann::ordered_json& text) {
  const auto& held = text.get_ref<const std::string&>();
  const auto first = held.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || (held[first] != '{' && held[first] != '[')) return false;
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

// The end of the bracketed span opening at `open` (one past its closing bracket), skipping brackets
// inside quoted strings; npos when it does not close.
std::size_t SpanEnd(std::string_view text, std::size_t open) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

std::string BodyText(std::string_view body) {
  return std::to_string(body.size()) + " bytes #" + Fingerprint(body);
}

}  // namespace

bool IsSecretName(std::string_view name) {
  const std::string lower = LowerAscii(name);
  return std::any_of(kSecretWords.begin(), kSecretWords.end(),
                     [&lower](std::string_view word) { return lower.find(word) != std::string::npos; });
}

std::string RedactJson(std::string_view json) {
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(json, nullptr, false);
  if (document.is_discarded()) return "not JSON, " + BodyText(json);
  RedactMembers(document);
  return Dump(document);
}

std::string RedactText(std::string_view text) {
  std::string redacted;
  std::size_t copied = 0;
  std::size_t open = text.find_first_of("{[");
  while (open != std::string_view::npos) {
    const std::size_t end = SpanEnd(text, open);
    nlohmann::ordered_json document =
        end == std::string_view::npos ? nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded)
                                      : nlohmann::ordered_json::parse(text.substr(open, end - open), nullptr, false);
    if (!document.is_discarded() && RedactMembers(document)) {
      redacted.append(text.substr(copied, open - copied)).append(Dump(document));
      copied = end;
      open = text.find_first_of("{[", end);
    } else {
      open = text.find_first_of("{[", open + 1);
    }
  }
  if (copied == 0) return std::string(text);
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

std::string Summary(const Exchange& exchange) {
  return std::string(exchange.method) + " " + std::string(PathOf(exchange.url)) + " status " +
         (exchange.status ? std::to_string(*exchange.status) : std::string("none")) + ", request " +
         std::to_string(exchange.requestBytes) + " bytes, response " +
         (exchange.responseBody ? BodyText(*exchange.responseBody) : std::string("none"));
}

}  // namespace sys::LogRedaction
