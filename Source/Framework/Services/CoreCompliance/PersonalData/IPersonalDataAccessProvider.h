#pragma once
// One device identifier behind a key, with an optional asynchronous initialiser.

#include <functional>
#include <optional>
#include <string>

#include "Base/Object.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/AccessAuthorizationResult.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class IPersonalDataAccessProvider {
 public:
  using CompleteCallback = std::function<void(bool success, const std::optional<std::string>& error)>;

  virtual ~IPersonalDataAccessProvider() = default;
  virtual const std::string& Key() const = 0;
  virtual bool HasInitializer() const = 0;
  virtual void Initialize(CompleteCallback completeCallback) = 0;
  // Read on every call; text, empty text or none.
  virtual sys::Object Data() = 0;
  virtual AccessAuthorizationResult IsAccessAuthorized() const = 0;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
