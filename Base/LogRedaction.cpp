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

void RedactMembers(nlohmann::ordered_json& value) {
  if (value.is_object()) {
    for (auto& [name, member] : value.items()) {
      if (IsSecretName(name)) {
        member = std::string(RedactedText);
      } else {
        RedactMembers(member);
      }
    }
  } else if (value.is_array()) {
    for (nlohmann::ordered_json& element : value) RedactMembers(element);
  }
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
  return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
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
