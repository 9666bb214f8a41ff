// The web store's currency plug-in: the currency of the default locale and a locale of a currency, from
// ICU's locale data.

#include <unicode/ucurr.h>
#include <unicode/uloc.h>

#include <string>

#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/Catalogue/EnvironmentLocale.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {
namespace {

// The ISO 4217 code of the locale's region; empty when the locale names no region with a currency.
std::string CurrencyOf(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  UChar code[4] = {};
  const int32_t length = ucurr_forLocale(locale, code, 4, &status);
  if (U_FAILURE(status) || length != 3) return {};
  return std::string{static_cast<char>(code[0]), static_cast<char>(code[1]), static_cast<char>(code[2])};
}

std::string DefaultLocaleName() {
  const LocaleParts parts = LocaleFromEnvironment();
  return parts.country.empty() ? parts.language : parts.language + "_" + parts.country;
}

}  // namespace

void InstallStoreCurrencyJavaClasses(JavaRegistry& registry) {
  auto plugin = registry.Define(kStoreCurrencyPluginClass);
  plugin->Statics().SetMethod("getCurrencyCodeStringFromLocale", [](const JavaArgs&) {
    const std::string locale = DefaultLocaleName();
    std::string currency = CurrencyOf(locale.c_str());
    if (currency.empty()) throw AndroidJavaException("java.lang.IllegalArgumentException: Unsupported locale: " + locale);
    return JavaValue(std::move(currency));
  });
  plugin->Statics().SetMethod("findLocaleByCurrencyCode", [](const JavaArgs& args) {
    const std::string& currency = JavaArg<std::string>(args, 0);
    for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
      const char* locale = uloc_getAvailable(i);
      if (CurrencyOf(locale) == currency) return JavaValue(std::string(locale));
    }
    throw AndroidJavaException("java.lang.IllegalArgumentException: No locale uses the currency " + currency);
  });
}

}  // namespace stavo
