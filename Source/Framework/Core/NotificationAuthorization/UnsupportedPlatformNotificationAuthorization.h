#pragma once
// Push authorization where this system has no push platform: no token, never available, and every
// operation does nothing (it never becomes initialised).

#include "Source/Framework/Core/NotificationAuthorization/BaseNotificationAuthorization.h"

namespace TovelGames::Framework::Core::NotificationAuthorization {

class UnsupportedPlatformNotificationAuthorization final : public BaseNotificationAuthorization {
 public:
  std::optional<std::string> GetDeviceToken() override { return std::nullopt; }
  void Initialize(std::shared_ptr<Services::Persistence::IPersistencyService>) override {}
  void SetDeviceToken(const std::optional<std::string>&) override {}
  void Register() override {}
  bool IsRegistered() override { return false; }
  bool IsAvailable() override { return false; }
  bool HasPermission() override { return false; }
};

}  // namespace TovelGames::Framework::Core::NotificationAuthorization
