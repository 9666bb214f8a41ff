#pragma once
// The device's language settings, read through the engine's bridge to the platform's Java classes,
// and the choice of the registered locale that best fits them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Localization/Locales/Locale.h"

namespace Qalvi::Content::QLocalization {

class DeviceLocale {
 public:
  // The device's default locale, language lower-case and the rest upper-case: "en_US", or
  // "zh_CN_#HANS" for a script variant.
  static std::string GetDeviceLocaleCode();
  // The user's preferred languages in order, lower-case with "_" ("en_us", "de_de").
  static std::vector<std::string> GetPreferredLocaleCodes();
  // The name of the first specific culture whose display name holds the engine's system-language
  // name ("en-US" for English); "en_US", with the error "Language not found!" on the engine's
  // console, when none does.
  static std::string GetCultureIdByLanguage();
  // The text before the first "_", lower-case ("pt" for "pt_BR").
  static std::string GetLanguage(std::string_view localeCode);
  // The registered code equal (ignoring case) to the earliest preferred code that has one; else the
  // first registered code of the earliest preferred language that has one; else the first
  // registered code. `registeredLocales` must not be empty.
  static std::string GetBestLocaleCode(const std::vector<std::string>& preferredLocaleCodes,
                                       const std::vector<std::shared_ptr<const Locale>>& registeredLocales);
  static std::string GetBestDeviceLocale(const std::vector<std::shared_ptr<const Locale>>& registeredLocales);
};

}  // namespace Qalvi::Content::QLocalization
