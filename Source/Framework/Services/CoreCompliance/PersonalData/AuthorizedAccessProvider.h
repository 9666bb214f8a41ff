#pragma once
// The part every provider of this app shares: a fixed key and access that nothing refuses.

#include <string>
#include <string_view>

#include "Source/Framework/Services/CoreCompliance/PersonalData/IPersonalDataAccessProvider.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class AuthorizedAccessProvider : public IPersonalDataAccessProvider {
 public:
  const std::string& Key() const override { return key_; }
  AccessAuthorizationResult IsAccessAuthorized() const override { return {true, std::nullopt}; }

 protected:
  explicit AuthorizedAccessProvider(std::string_view key) : key_(key) {}

 private:
  std::string key_;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
