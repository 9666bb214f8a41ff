#pragma once
// The publisher-migration service's requests and answers: a bearer token for the player, and the
// player's Sign in with Apple transfers (identifier changes between developer teams) with their
// completion. Transfer answers are signed over their time stamp and every transfer.

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Network/SignedRest/RestBaseRequest.h"
#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

// The status texts, passed through unchanged.
struct SIWATransferStatus {
  static constexpr const char* Initial = "INITIAL";
  static constexpr const char* Generating = "GENERATING";
  static constexpr const char* Generated = "GENERATED";
  static constexpr const char* Consuming = "CONSUMING";
  static constexpr const char* Consumed = "CONSUMED";
  static constexpr const char* Transferring = "TRANSFERRING";
  static constexpr const char* Completed = "COMPLETED";
  static constexpr const char* Failed = "FAILED";
};

struct SIWATransfer {
  std::string OldSiwaId;
  std::string NewSiwaId;
  std::string Status;

  bool operator==(const SIWATransfer&) const = default;
};

class AuthenticateRequest : public Core::Network::RestBaseRequest {
 public:
  AuthenticateRequest(std::string userId, std::string sdkVersion, std::vector<std::string> audience);
  std::vector<std::string> Audience;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

// A request sent with the migration token as its bearer token; the token is not in the body.
class AuthorizedMigrationRequest : public Core::Network::RestBaseRequest {
 public:
  AuthorizedMigrationRequest(std::string userId, std::string sdkVersion, std::string authToken,
                             std::vector<std::string> audience);
  std::string AuthToken;
  std::vector<std::string> Audience;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class GetSIWATransfersRequest final : public AuthorizedMigrationRequest {
 public:
  using AuthorizedMigrationRequest::AuthorizedMigrationRequest;
};

class CompleteSIWATransfersRequest final : public AuthorizedMigrationRequest {
 public:
  using AuthorizedMigrationRequest::AuthorizedMigrationRequest;
};

// Never signed: its validation text is empty, so it passes only with validation skipped.
class AuthenticateResponse final : public Core::Network::RestBaseResponse {
 public:
  // A JWT whose payload member "exp" is its expiry. Never logged.
  std::string Token;
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class SIWATransfersResponse : public Core::Network::RestBaseResponse {
 public:
  std::optional<std::vector<SIWATransfer>> Transfers;
  // The decimal time stamp; "-", old id, "-", new id, "-", status for each transfer in order; "-" and
  // the secret.
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  // A "transfers" that is not a list of objects with text members makes the answer unreadable.
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class GetSIWATransfersResponse final : public SIWATransfersResponse {};
class CompleteSIWATransfersResponse final : public SIWATransfersResponse {};

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
