#pragma once
// The parent company's SDK inside the framework: its built container and the log-in that gives the
// SDK's service client a session.

#include <memory>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Qdk/Qdk.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::QdkImpl {

class IQdkService : public virtual Core::IService {
 public:
  // None before the start step has built it.
  virtual std::shared_ptr<Qalvi::Core::Util::Qdk> Qdk() const = 0;
  // The client has a session, no expiry was reported since, and the JWT it came from is still alive.
  virtual bool IsLoggedIn() const = 0;
  // True when the SDK holds a session afterwards; concurrent calls share one log-in.
  virtual sys::Task<bool> Login() = 0;
};

}  // namespace TovelGames::Framework::Services::QdkImpl
