#pragma once
// The device's push token and whether the device can receive remote notifications, behind one
// process-wide object (`Instance`, made for the platform on first use). The token lives in the
// persistence service handed to `Initialize`, which the object shares with its other holders.
// Main thread only; nothing is locked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Core::NotificationAuthorization {

using TokenBytes = std::vector<std::uint8_t>;

class BaseNotificationAuthorization {
 public:
  static constexpr std::string_view KeyDeviceToken = "key_device_token";
  static constexpr std::string_view KeyDeviceRegistered = "key_push_device_registered";

  // The process-wide object, made by NotificationAuthorizationFactory::Create on first use.
  static BaseNotificationAuthorization& Instance();
  // Forgets the process-wide object, so that the next Instance makes a new one (a new process's state,
  // for tests).
  static void ResetInstance();

  virtual ~BaseNotificationAuthorization() = default;
  BaseNotificationAuthorization(const BaseNotificationAuthorization&) = delete;
  BaseNotificationAuthorization& operator=(const BaseNotificationAuthorization&) = delete;

  // False until Initialize has run.
  bool IsInitialized() const { return _isInitialized; }

  // Before Initialize there is no store: no token, nothing stored, not registered.

  // The stored token, none when absent.
  virtual std::optional<std::string> GetDeviceToken();
  // None here.
  virtual std::optional<TokenBytes> GetDeviceTokenBytes();
  // None here.
  virtual std::optional<std::string> GetRefreshedToken();
  virtual void Initialize(std::shared_ptr<Services::Persistence::IPersistencyService> db) = 0;
  // Stores a non-empty token and persists it; an empty one is only logged.
  virtual void SetDeviceToken(const std::optional<std::string>& token);
  virtual void Register() = 0;
  virtual bool IsRegistered();
  virtual bool IsAvailable() = 0;
  virtual bool HasPermission() = 0;

 protected:
  BaseNotificationAuthorization() = default;

  // Named by the concrete type's full name.
  Logging::Logger& logger() const { return Logging::Logger::Factory::Create(typeid(*this)); }

  std::shared_ptr<Services::Persistence::IPersistencyService> _db;
  bool _isInitialized = false;
};

}  // namespace TovelGames::Framework::Core::NotificationAuthorization
