#pragma once
// The stand-in classes a fresh registry holds, one installer per feature.

namespace stavo {

class JavaRegistry;

// The engine's player class, whose static field "currentActivity" is the current activity.
inline constexpr const char* kJavaPlayerClass = "stavo.engine.Player";

void InstallJavaCatalogue(JavaRegistry& registry);

// java.util.Locale, android.os.LocaleList (from LANGUAGE) and the current activity with its package information.
void InstallApplicationJavaClasses(JavaRegistry& registry);

// android.os.Environment's directories and android.os.StatFs's free bytes (statvfs).
void InstallStorageJavaClasses(JavaRegistry& registry);

// The parent company's device class and advertising-id fetcher, the activity's files folder and the
// Google Play services check. After the application classes, whose activity it scripts.
void InstallDeviceInfoJavaClasses(JavaRegistry& registry);

// The device identifiers compliance reads: the Android id (from this machine's id), the zeroed
// advertising id with limited tracking, the app-set id plug-in and the secure settings.
void InstallIdentifierJavaClasses(JavaRegistry& registry);

// android.util.DisplayMetrics's DENSITY_DEFAULT (160 dots per inch).
void InstallDisplayJavaClasses(JavaRegistry& registry);

}  // namespace stavo
