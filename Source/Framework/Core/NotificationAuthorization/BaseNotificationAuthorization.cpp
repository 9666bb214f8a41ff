#include "Source/Framework/Core/NotificationAuthorization/BaseNotificationAuthorization.h"

#include "Source/Framework/Core/NotificationAuthorization/MaskedToken.h"
#include "Source/Framework/Core/NotificationAuthorization/NotificationAuthorizationFactory.h"

namespace TovelGames::Framework::Core::NotificationAuthorization {
namespace {

std::unique_ptr<BaseNotificationAuthorization>& StoredInstance() {
  static std::unique_ptr<BaseNotificationAuthorization> instance;
  return instance;
}

}  // namespace

BaseNotificationAuthorization& BaseNotificationAuthorization::Instance() {
  auto& instance = StoredInstance();
  if (!instance) instance = NotificationAuthorizationFactory::Create();
  return *instance;
}

void BaseNotificationAuthorization::ResetInstance() { StoredInstance().reset(); }

std::optional<std::string> BaseNotificationAuthorization::GetDeviceToken() {
  if (!_db) return std::nullopt;
  return _db->GetString(KeyDeviceToken, std::nullopt);
}

std::optional<TokenBytes> BaseNotificationAuthorization::GetDeviceTokenBytes() { return std::nullopt; }

std::optional<std::string> BaseNotificationAuthorization::GetRefreshedToken() { return std::nullopt; }

void BaseNotificationAuthorization::SetDeviceToken(const std::optional<std::string>& token) {
  logger().Info("Device token's saving: " + MaskedToken(token.value_or(std::string())));
  if (!token || token->empty() || !_db) return;
  _db->SetString(KeyDeviceToken, token, false);
  _db->PersistData();
}

bool BaseNotificationAuthorization::IsRegistered() { return _db && _db->GetBool(KeyDeviceRegistered, false); }

}  // namespace TovelGames::Framework::Core::NotificationAuthorization
