#pragma once
// Where the publisher-migration bearer token is kept between starts: under "PublisherMigrationAuthToken"
// in the persistence service, encrypted under the install's token key. A plain token an older build
// stored is read once and rewritten encrypted. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Crypto/TokenRecordProtection.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

class MigrationTokenStore {
 public:
  MigrationTokenStore(std::shared_ptr<Persistence::IPersistencyService> persistency,
                      std::shared_ptr<Core::Crypto::TokenRecordProtection> protection);

  // None when nothing is stored, or what is stored is neither this install's nor a plain token.
  std::optional<std::string> Load();
  // Without an immediate flush.
  void Save(const std::string& token);

 private:
  std::shared_ptr<Persistence::IPersistencyService> persistency_;
  std::shared_ptr<Core::Crypto::TokenRecordProtection> protection_;
};

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
