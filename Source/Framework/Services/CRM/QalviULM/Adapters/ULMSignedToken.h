#pragma once
// The token that authorises one legacy ULM call: the player, the app and an expiry a day ahead, signed
// with HMAC-SHA256 under the deployment's key material in "ctx/qalviulmservice". The token and its key
// are secrets: neither is ever logged.

#include <string>

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters {

struct ULMSignedToken {
  // Base64 of the signature's 64 lower-case hexadecimal digits, "|" and "tovel|qid|appId|expiry". The
  // expiry counts the local wall-clock time 24 hours ahead as if it were UTC, as the gateway reads it.
  static std::string Create(const std::string& qid, const std::string& appId);
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters
