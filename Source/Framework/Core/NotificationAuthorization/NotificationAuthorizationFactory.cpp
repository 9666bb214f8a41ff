#include "Source/Framework/Core/NotificationAuthorization/NotificationAuthorizationFactory.h"

#include "Engine/Core/Application.h"
#include "Source/Framework/Core/NotificationAuthorization/NotificationAuthorization.h"
#include "Source/Framework/Core/NotificationAuthorization/UnsupportedPlatformNotificationAuthorization.h"

namespace TovelGames::Framework::Core::NotificationAuthorization {

std::unique_ptr<BaseNotificationAuthorization> NotificationAuthorizationFactory::Create() {
  if (stavo::Application::platform() == stavo::RuntimePlatform::Android) {
    return std::make_unique<NotificationAuthorization>();
  }
  return std::make_unique<UnsupportedPlatformNotificationAuthorization>();
}

}  // namespace TovelGames::Framework::Core::NotificationAuthorization
