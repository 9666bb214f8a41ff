/*
 * Reads device identifiers by calling Java classes through the engine's bridge. The functions keep
 * nothing between calls: each looks up its class anew, and those that need an Android context
 * first fetch the current activity. Exceptions are not caught, so callers must handle them.
 */
#include "Source/Framework/Services/CoreCompliance/PersonalData/AndroidIdentifierCalls.h"

#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"

namespace TovelGames::Framework::Services::CoreCompliance::AndroidIdentifierCalls {
namespace {

stavo::AndroidJavaObject CurrentActivity() {
  stavo::AndroidJavaClass player(stavo::kJavaPlayerClass);
  return player.GetStatic<stavo::AndroidJavaObject>("currentActivity");
}

}  // namespace

std::optional<std::string> AndroidId() {
  auto activity = CurrentActivity();
  stavo::AndroidJavaClass utilities(UtilitiesClass);
  return utilities.CallStatic<std::optional<std::string>>("GetAndroidID", activity);
}

// The result is returned only after both values were read; an exception on the way leaves the
// caller with no half-filled info.
AdvertisingIdInfo AdvertisingId() {
  auto activity = CurrentActivity();
  stavo::AndroidJavaClass client(AdvertisingIdClientClass);
  // Google's client blocks here and throws IllegalStateException when called on the main thread,
  // so use a background thread.
  auto info = client.CallStatic<stavo::AndroidJavaObject>("getAdvertisingIdInfo", activity);
  AdvertisingIdInfo result;
  result.id = info.Call<std::optional<std::string>>("getId");
  result.limitAdTracking = info.Call<bool>("isLimitAdTrackingEnabled");
  return result;
}

std::optional<std::string> SecureSettingsAndroidId() {
  auto activity = CurrentActivity();
  auto contentResolver = activity.Call<stavo::AndroidJavaObject>("getContentResolver");
  stavo::AndroidJavaClass secure(SecureSettingsClass);
  // Goes through the content resolver of the activity, which Settings.Secure requires as its first
  // argument.
  return secure.CallStatic<std::optional<std::string>>("getString", contentResolver, "android_id");
}

void AppSetIdPreLoad() { stavo::AndroidJavaClass(AppSetIdPluginClass).CallStatic("preLoad"); }
bool AppSetIdIsLoaded() { return stavo::AndroidJavaClass(AppSetIdPluginClass).CallStatic<bool>("isLoaded"); }
bool AppSetIdIsFailed() { return stavo::AndroidJavaClass(AppSetIdPluginClass).CallStatic<bool>("isFailed"); }

// Reads the scope and the identifier in two separate calls and does not ask isLoaded or isFailed
// itself; that is left to the caller.
AppSetId AppSetIdRead() {
  stavo::AndroidJavaClass plugin(AppSetIdPluginClass);
  AppSetId result;
  result.scope = plugin.CallStatic<std::int32_t>("getScope");
  result.id = plugin.CallStatic<std::optional<std::string>>("getId");
  return result;
}

}  // namespace TovelGames::Framework::Services::CoreCompliance::AndroidIdentifierCalls
