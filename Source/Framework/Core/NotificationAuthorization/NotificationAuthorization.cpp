#include "Source/Framework/Core/NotificationAuthorization/NotificationAuthorization.h"

#include <cstdint>
#include <exception>

#include "Base/Exception.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Source/Framework/Core/Crypto/HexText.h"
#include "Source/Framework/Core/NotificationAuthorization/MaskedToken.h"

namespace TovelGames::Framework::Core::NotificationAuthorization {
namespace {

// ConnectionResult codes under which Google Play services cannot be used.
constexpr std::int32_t kServiceMissing = 1;
constexpr std::int32_t kServiceDisabled = 3;
constexpr std::int32_t kServiceInvalid = 9;
constexpr std::int32_t kApiUnavailable = 16;

bool UsableConnectionResult(std::int32_t code) {
  return code != kServiceMissing && code != kServiceDisabled && code != kServiceInvalid && code != kApiUnavailable;
}

}  // namespace

void NotificationAuthorization::Initialize(std::shared_ptr<Services::Persistence::IPersistencyService> db) {
  if (!db) throw sys::ArgumentNullException("db");
  _db = std::move(db);
  if (_db->GetBool(KeyPermissionAsked, false) && !IsRegistered()) {
    logger().Debug("Permission is prompted to user but device is not yet registered. Registering device...");
    Register();
  }
  _isInitialized = true;
}

void NotificationAuthorization::Register() {
  if (!IsAvailable()) {
    logger().Info("NotificationAuthorization is not available yet.");
    return;
  }
  if (!_db) logger().Info("IPersistencyService is null. We can't register");
}

bool NotificationAuthorization::IsAvailable() {
  try {
    const auto availability = stavo::AndroidJavaClass("com.google.android.gms.common.GoogleApiAvailability")
                                  .CallStatic<stavo::AndroidJavaObject>("getInstance");
    const auto activity =
        stavo::AndroidJavaClass(stavo::kJavaPlayerClass).GetStatic<stavo::AndroidJavaObject>("currentActivity");
    return UsableConnectionResult(availability.Call<std::int32_t>("isGooglePlayServicesAvailable", activity));
  } catch (...) {
    logger().Error("Error occured while checking google play services availability", std::current_exception());
    return false;
  }
}

std::optional<std::string> NotificationAuthorization::GetDeviceToken() {
  if (auto stored = BaseNotificationAuthorization::GetDeviceToken(); stored && !stored->empty()) return stored;
  auto token = GetAndroidToken(false);
  SetDeviceToken(token);
  return token;
}

std::optional<std::string> NotificationAuthorization::GetRefreshedToken() {
  logger().Debug("Refreshing token");
  return GetAndroidToken(true);
}

std::optional<std::string> NotificationAuthorization::PlatformToken() const {
  stavo::AndroidJavaObject instanceId;
  try {
    instanceId =
        stavo::AndroidJavaClass("com.google.firebase.iid.FirebaseInstanceId").CallStatic<stavo::AndroidJavaObject>("getInstance");
  } catch (...) {
    logger().Error("Error occured while checking instantiating FirebaseInstanceId", std::current_exception());
    return std::nullopt;
  }
  if (instanceId.IsNull()) return std::nullopt;
  try {
    return instanceId.Call<std::optional<std::string>>("getToken");
  } catch (...) {
    logger().Error("Error occured while getting token from FirebaseInstanceId", std::current_exception());
    return std::nullopt;
  }
}

std::optional<std::string> NotificationAuthorization::GetAndroidToken(bool shouldNewToken) {
  auto stored = BaseNotificationAuthorization::GetDeviceToken();
  auto fresh = PlatformToken();
  const bool noneStored = !stored || stored->empty();
  if (fresh && fresh != stored && (shouldNewToken || noneStored)) {
    logger().Debug("Registering a new token :" + MaskedToken(*fresh));
    SetDeviceToken(fresh);
    return fresh;
  }
  return stored;
}

std::optional<TokenBytes> NotificationAuthorization::GetDeviceTokenBytes() {
  if (!_deviceTokenBytes && IsInitialized()) {
    if (const auto token = GetDeviceToken(); token && !token->empty()) _deviceTokenBytes = HexToByteArray(*token);
  }
  return _deviceTokenBytes;
}

std::optional<TokenBytes> NotificationAuthorization::HexToByteArray(std::string_view hex) const {
  if (hex.size() % 2 != 0) {
    logger().Error("Hex string should be even.");
    return std::nullopt;
  }
  try {
    return Crypto::BytesFromHex(hex);
  } catch (const sys::FormatException&) {
    logger().Error("Hex string should hold hexadecimal digits only.");
    return std::nullopt;
  }
}

}  // namespace TovelGames::Framework::Core::NotificationAuthorization
