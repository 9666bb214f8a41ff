#pragma once
// The stand-in classes a fresh registry holds, one installer per feature.

#include <cstdint>
#include <string>

namespace stavo {

class JavaRegistry;

// The engine's player class, whose static field "currentActivity" is the current activity.
inline constexpr const char* kJavaPlayerClass = "stavo.engine.Player";

void InstallJavaCatalogue(JavaRegistry& registry);

// java.util.Locale, android.os.LocaleList (from LANGUAGE), the current activity with its package information,
// and java.lang.Class, whose static forName(name) answers a class object of a class the registry holds
// (ClassNotFoundException otherwise) with getName() and cast(object).
void InstallApplicationJavaClasses(JavaRegistry& registry);

// android.os.Environment's directories and android.os.StatFs's free bytes (statvfs).
void InstallStorageJavaClasses(JavaRegistry& registry);

// The parent company's device class and advertising-id fetcher, the activity's files folder and the
// Google Play services check. After the application classes, whose activity it scripts.
void InstallDeviceInfoJavaClasses(JavaRegistry& registry);

// ConnectionResult.SERVICE_MISSING: a Linux machine has no Google Play services.
inline constexpr std::int32_t kPlayServicesMissing = 1;
// com.google.android.gms.common.GoogleApiAvailability, whose isGooglePlayServicesAvailable(activity)
// answers `connectionResult` (0 success, 1 missing, 2 update required, 3 disabled, 9 invalid, 16 API
// unavailable), replacing the class. The catalogue's answers kPlayServicesMissing.
void InstallPlayServicesCheck(JavaRegistry& registry, std::int32_t connectionResult);

// com.google.firebase.iid.FirebaseInstanceId: getInstance().getToken() answers the stand-in's token,
// or Java null, or raises a Java exception from either call, as the script says.
struct FirebaseInstanceIdScript {
  enum class Answer { Token, NullToken, TokenFailure, InstanceFailure };
  Answer answer = Answer::Token;
  std::string token = "d1c3a5e7f9b20486ac3e5f7092b4d6e8f0a1c3e5d7b9f2046a8c0e2f4b6d8a0c";
};
// Replaces the class; the catalogue's answers the default script.
void InstallFirebaseInstanceId(JavaRegistry& registry, FirebaseInstanceIdScript script = {});

// The default Firebase instance-id service.
void InstallPushJavaClasses(JavaRegistry& registry);

// The device identifiers compliance reads: the Android id (from this machine's id), the zeroed
// advertising id with limited tracking, the app-set id plug-in and the secure settings.
void InstallIdentifierJavaClasses(JavaRegistry& registry);

inline constexpr const char* kStoreCurrencyPluginClass = "com.tovelgames.webstore.plugin.StoreCurrencyCodePlugin";
// The web store's currency plug-in: getCurrencyCodeStringFromLocale() answers the ISO 4217 code of the
// default locale's region and findLocaleByCurrencyCode(code) a locale ("de_AT") whose region pays in it,
// from ICU; either raises IllegalArgumentException when there is none.
void InstallStoreCurrencyJavaClasses(JavaRegistry& registry);

// android.util.DisplayMetrics's DENSITY_DEFAULT (160 dots per inch).
void InstallDisplayJavaClasses(JavaRegistry& registry);

}  // namespace stavo
