#include "Source/Framework/Services/Social/AppleSignIn/MigrationTokenStore.h"

#include <utility>

#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceConsts.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {
namespace {

constexpr std::string_view kKey = AppleSignInServiceConsts::PublisherMigrationAuthTokenKey;

// A JWT's characters (base64url parts joined by dots) never include the ":" of the protected form.
bool IsPlainToken(const std::string& stored) {
  return stored.find(':') == std::string::npos && stored.find('.') != std::string::npos;
}

}  // namespace

MigrationTokenStore::MigrationTokenStore(std::shared_ptr<Persistence::IPersistencyService> persistency,
                                         std::shared_ptr<Core::Crypto::TokenRecordProtection> protection)
    : persistency_(std::move(persistency)), protection_(std::move(protection)) {}

std::optional<std::string> MigrationTokenStore::Load() {
  const std::optional<std::string> stored = persistency_->GetString(kKey, std::nullopt);
  if (!stored || stored->empty()) return std::nullopt;
  if (std::optional<std::string> token = protection_->Unprotect(*stored)) return token;
  if (!IsPlainToken(*stored)) return std::nullopt;
  Save(*stored);
  return stored;
}

void MigrationTokenStore::Save(const std::string& token) {
  persistency_->SetString(kKey, protection_->Protect(token), false);
}

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
