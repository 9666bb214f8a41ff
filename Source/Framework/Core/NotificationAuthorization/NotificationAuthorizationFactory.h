#pragma once
// Picks the push authorization that serves the running platform.

#include <memory>

#include "Source/Framework/Core/NotificationAuthorization/BaseNotificationAuthorization.h"

namespace TovelGames::Framework::Core::NotificationAuthorization {

struct NotificationAuthorizationFactory {
  // Android's NotificationAuthorization on Android, the unsupported-platform one elsewhere.
  static std::unique_ptr<BaseNotificationAuthorization> Create();
};

}  // namespace TovelGames::Framework::Core::NotificationAuthorization
