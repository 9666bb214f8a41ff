/*
 * Reads the device's language settings through Java calls or the engine and turns them into locale
 * codes. Codes from Java pass through one normalisation to lower case with "_", which the later
 * comparisons rely on. The best device locale is found by feeding the preferred codes, in the
 * user's order, to the matching against the registered locales.
 */
#include "Sdk/Localization/Locales/DeviceLocale.h"

#include <algorithm>
#include <cstdint>

#include "Base/Exception.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Sdk/Core/Globalization/CultureUtil.h"

namespace Qalvi::Content::QLocalization {
namespace {

template <class Transform>
std::string Mapped(std::string_view text, Transform transform) {
  std::string result(text);
  for (char& c : result) c = transform(c);
  return result;
}

// Changes ASCII letters alone, whatever the C locale, so the bytes of multi-byte characters pass
// through as they are.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char HyphenToUnderscore(char c) { return c == '-' ? '_' : c; }

// "en-US" or "en_US" in lower case with "_".
std::string NormalizedCode(std::string_view code) {
  return Mapped(code, [](char c) { return AsciiLower(HyphenToUnderscore(c)); });
}

}  // namespace

std::string DeviceLocale::GetDeviceLocaleCode() {
  const auto locale = stavo::AndroidJavaClass("java/util/Locale").CallStatic<stavo::AndroidJavaObject>("getDefault");
  const std::string code = NormalizedCode(locale.Call<std::string>("toString"));
  const auto separator = code.find('_');
  if (separator == std::string::npos) return code;
  // "en_us" is cut after the "_" into "en_" and "us", giving "en_US".
  return code.substr(0, separator + 1) + Mapped(std::string_view(code).substr(separator + 1), AsciiUpper);
}

std::vector<std::string> DeviceLocale::GetPreferredLocaleCodes() {
  const auto list = stavo::AndroidJavaClass("android.os.LocaleList").CallStatic<stavo::AndroidJavaObject>("getDefault");
  std::vector<std::string> codes;
  const std::int32_t count = list.Call<std::int32_t>("size");
  for (std::int32_t i = 0; i < count; ++i) {
    codes.push_back(NormalizedCode(list.Call<stavo::AndroidJavaObject>("get", i).Call<std::string>("toString")));
  }
  return codes;
}

std::string DeviceLocale::GetCultureIdByLanguage() {
  const std::string_view language = stavo::ToString(stavo::Application::systemLanguage());
  for (const std::string& name : Core::Util::CultureUtil::GetSpecificCultureNames()) {
    const auto& culture = Core::Util::CultureUtil::GetCultureInfo(name);
    // The language name may stand anywhere in the display name, so among several regions of one
    // language the order of the culture names decides.
    if (culture.DisplayName().find(language) != std::string::npos) return culture.Name();
  }
  stavo::Console::LogError("Language not found!");
  return "en_US";
}

std::string DeviceLocale::GetLanguage(std::string_view localeCode) {
  // Without a "_" find gives npos and substr keeps the whole code: "DE" gives "de".
  return Mapped(localeCode.substr(0, localeCode.find('_')), AsciiLower);
}

std::string DeviceLocale::GetBestLocaleCode(const std::vector<std::string>& preferredLocaleCodes,
                                            const std::vector<std::shared_ptr<const Locale>>& registeredLocales) {
  if (registeredLocales.empty()) throw sys::ArgumentException("No locale is registered.");
  std::string fallback;
  // An exact match on a later preference beats a language match on an earlier one: "de_at",
  // "en_us" against registered "de_DE", "en_US" notes "de_DE" as fallback, then returns "en_US".
  for (const std::string& preferred : preferredLocaleCodes) {
    const std::string preferredLanguage = GetLanguage(preferred);
    for (const auto& locale : registeredLocales) {
      const std::string& code = locale->Code();
      // Only the registered code is lowered here, so the preferred codes must come in lower case.
      if (Mapped(code, AsciiLower) == preferred) return code;
      // Set once and then kept, so the earliest preferred language and, within it, the earliest
      // registration win.
      if (fallback.empty() && GetLanguage(code) == preferredLanguage) fallback = code;
    }
  }
  return fallback.empty() ? registeredLocales.front()->Code() : fallback;
}

std::string DeviceLocale::GetBestDeviceLocale(const std::vector<std::shared_ptr<const Locale>>& registeredLocales) {
  return GetBestLocaleCode(GetPreferredLocaleCodes(), registeredLocales);
}

}  // namespace Qalvi::Content::QLocalization
