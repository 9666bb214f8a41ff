#pragma once
// Android's push authorization: the token comes from the Firebase instance-id service and is kept in
// the persistence service; the device can receive pushes while Google Play services are usable. Every
// platform failure is logged and answered as not available or as no new token.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/NotificationAuthorization/BaseNotificationAuthorization.h"

namespace TovelGames::Framework::Core::NotificationAuthorization {

class NotificationAuthorization final : public BaseNotificationAuthorization {
 public:
  static constexpr std::string_view KeyPermissionAsked = "key_push_permission_asked";

  // The stored token when not empty; otherwise the platform's, stored.
  std::optional<std::string> GetDeviceToken() override;
  // The token's bytes, computed once after Initialize from a non-empty token.
  std::optional<TokenBytes> GetDeviceTokenBytes() override;
  // Adopts a new platform token even over a stored one.
  std::optional<std::string> GetRefreshedToken() override;
  // Throws sys::ArgumentNullException("db") for no store. Registers a device whose player was asked
  // for permission and that is not registered yet.
  void Initialize(std::shared_ptr<Services::Persistence::IPersistencyService> db) override;
  // Only checks here: nothing is registered with the platform and nothing stored.
  void Register() override;
  // Whether the Google Play services connection code is none of 1, 3, 9 and 16.
  bool IsAvailable() override;
  bool HasPermission() override { return true; }

  // The stored token, unless the platform gives another non-empty one and either `shouldNewToken` or
  // no token is stored: then the platform's, stored.
  std::optional<std::string> GetAndroidToken(bool shouldNewToken);
  // Two hexadecimal digits per byte, from the start; none (logged) for an odd length or a character
  // that is no hexadecimal digit.
  std::optional<TokenBytes> HexToByteArray(std::string_view hex) const;
  void SetDeviceTokenBytes(std::optional<TokenBytes> bytes) { _deviceTokenBytes = std::move(bytes); }

 private:
  std::optional<std::string> PlatformToken() const;

  std::optional<TokenBytes> _deviceTokenBytes;
};

}  // namespace TovelGames::Framework::Core::NotificationAuthorization
