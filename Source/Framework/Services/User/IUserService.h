#pragma once
// The install's user id: one text that names this installation to the back-end services, analytics,
// attribution, crash reporting and compliance.

#include <string>

#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::User {

class IUserService : public virtual Core::IService {
 public:
  // Before the service has started, a new id kept in memory only.
  virtual std::string GetUserId() = 0;
  // The service found no id anywhere when it started.
  virtual bool IsFirstInstall() = 0;
  // Deletes the recovery file only; the stored id stays.
  virtual void Delete() = 0;
};

}  // namespace TovelGames::Framework::Services::User
