#pragma once
// A user service whose id is always "u1" and which is never a first install.

#include <string>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::User::Testing {

class FixedUserService : public Core::AbstractService, public IUserService {
 public:
  std::string GetUserId() override { return "u1"; }
  bool IsFirstInstall() override { return false; }
  void Delete() override {}
};

}  // namespace TovelGames::Framework::Services::User::Testing
