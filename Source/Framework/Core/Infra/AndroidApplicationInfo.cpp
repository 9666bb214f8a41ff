/*
 * Reads the device's locale and the package's version code through the Java bridge, both in the
 * constructor, so the getters later return stored values without touching Java. The two reads
 * treat failure differently: the locale falls back to a default, while a missing build number
 * makes construction throw.
 */
#include "Source/Framework/Core/Infra/AndroidApplicationInfo.h"

#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"

namespace TovelGames::Framework::Core::Infra {
namespace {

std::string ReadDefaultLocale() {
  try {
    stavo::AndroidJavaClass localeClass("java.util.Locale");
    auto locale = localeClass.CallStatic<stavo::AndroidJavaObject>("getDefault");
    if (locale.IsNull()) return DefaultApplicationInfo::DefaultLocale;
    // Joins the parts in the form of the default: "de" and "DE" give "de_DE".
    return locale.Call<std::string>("getLanguage") + "_" + locale.Call<std::string>("getCountry");
  } catch (const stavo::AndroidJavaException&) {
    return DefaultApplicationInfo::DefaultLocale;
  }
}

std::int32_t ReadBuildNumber() {
  try {
    stavo::AndroidJavaClass playerClass(stavo::kJavaPlayerClass);
    auto activity = playerClass.GetStatic<stavo::AndroidJavaObject>("currentActivity");
    auto context = activity.Call<stavo::AndroidJavaObject>("getApplicationContext");
    auto packageManager = context.Call<stavo::AndroidJavaObject>("getPackageManager");
    auto packageName = context.Call<std::string>("getPackageName");
    // The 0 passes no flags, so only the basic package information is requested, which includes
    // versionCode.
    auto packageInfo = packageManager.Call<stavo::AndroidJavaObject>("getPackageInfo", packageName, 0);
    return packageInfo.Get<std::int32_t>("versionCode");
  } catch (const stavo::AndroidJavaException&) {
    // Replaces the Java exception with the framework's own, so callers need not know the bridge's
    // exception type.
    throw TVExceptionHelper::CreateException(TVCoreErrors::GenericException, "unable to obtain package info");
  }
}

}  // namespace

AndroidApplicationInfo::AndroidApplicationInfo()
    : currentLocale_(ReadDefaultLocale()), buildNumber_(ReadBuildNumber()) {}

}  // namespace TovelGames::Framework::Core::Infra
