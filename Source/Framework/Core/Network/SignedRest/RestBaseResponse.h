#pragma once
// The JSON answer of a signed REST call. Concrete answers add their members and say which of their
// values, with the shared secret, make the text whose digest the answer's "header" must carry.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Infra/TVObj.h"

namespace TovelGames::Framework::Core::Network {

class RestBaseResponse : public Infra::TVObj {
 public:
  RestBaseResponse() = default;
  RestBaseResponse(std::string header, std::string status, std::optional<std::string> rawResponse = std::nullopt);

  std::int64_t responseTimestamp = 0;
  // The answer's signature.
  std::string header;
  // "ok" or "error".
  std::string status;
  std::optional<std::int32_t> responseCode;
  // Not in JSON; no adapter sets it.
  std::string resolvedResponseCode;
  // Not in JSON: the answer's body text, set by the adapter.
  std::optional<std::string> rawResponse;

  // A status is present.
  bool Validate() const override;
  // The text whose digest must equal header; none or empty fails the check.
  virtual std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const = 0;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// Lets the JSON reader fill any answer class from a document.
template <class T>
  requires std::derived_from<T, RestBaseResponse>
void from_json(const nlohmann::ordered_json& json, T& response) {
  response.ReadJsonMembers(json);
}

}  // namespace TovelGames::Framework::Core::Network
