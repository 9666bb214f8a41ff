#pragma once
// The values of the Sign in with Apple service: the signed-in user, its error kinds with their texts,
// and the arguments of its events.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/AppleAuth/AppleAuthTypes.h"
#include "Source/Framework/Services/Social/AppleSignIn/PublisherMigration/PublisherMigrationMessages.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

struct AppleUser {
  std::string UserId;
  std::optional<std::string> Name;
  std::optional<std::string> Email;
};

enum class AppleSignInErrors : std::int32_t { Unknown = 0, Canceled = 1, InvalidResponse = 2, NotHandled = 3, Failed = 4 };

// The text of each kind; another value is logged at Warn and gets the Unknown text.
std::string GetDescription(AppleSignInErrors error);
// The plug-in's authorization code (1000 to 1004) as a kind; another is logged at Warn as Unknown.
AppleSignInErrors ToInternalError(std::int32_t authorizationErrorCode);

struct AppleSignInLoginEventArgs {
  stavo::AppleAuth::Credential AppleIdCredential;
};

struct AppleSignInErrorEventArgs {
  AppleSignInErrors Error = AppleSignInErrors::Unknown;
  std::string ErrorMessage;
};

struct SIWATransferEventArgs {
  std::vector<SIWATransfer> Transfers;
};

// The name parts prefix, given, middle, family and suffix (a missing one as empty), joined with single
// spaces and trimmed; none when nothing is left. Inner double spaces of missing middle parts stay.
std::optional<std::string> ConcatenatedName(const std::optional<stavo::AppleAuth::PersonName>& name);

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
