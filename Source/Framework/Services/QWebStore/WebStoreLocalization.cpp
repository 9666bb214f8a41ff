/*
 * Works out the locale, currency and country sent to the shop by trying sources in order: the app
 * store's country, the currency in the player's data, the device locale, then the platform's
 * currency and at last the dollar. A fixed table turns a country into its currency and back. The
 * last step overrides the country for dollar and euro, so the result can differ from what the
 * sources said.
 */
#include "Source/Framework/Services/QWebStore/WebStoreLocalization.h"

#include <algorithm>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Common/Locale/LocaleUtil.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

constexpr std::string_view kDollar = "USD";
constexpr std::string_view kEuro = "EUR";

Core::Logging::Logger& WebStoreLogger() { return Core::Logging::Logger::Factory::Create("QWebStoreServiceInternal"); }

// Changes ASCII letters only, whatever the process locale. The table lookups are case-sensitive,
// so "usa" would find nothing without it.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return text;
}

}  // namespace

std::optional<std::string> GetCurrencyCodeFromCountry(std::string_view countryCode) {
  for (const auto& [country, currency] : QWebStoreServiceConsts::CountryCurrencyCodeMap()) {
    if (country == countryCode) return std::string(currency);
  }
  WebStoreLogger().Warn("Iso3CountryCode couldn't find in codeMap: " + std::string(countryCode));
  return std::nullopt;
}

// Many countries may share a currency, so the first match is only a representative.
// FetchLocalizationInfo later replaces it for dollar and euro.
std::optional<std::string> GetCountryCodeFromCurrency(std::string_view currencyCode) {
  for (const auto& [country, currency] : QWebStoreServiceConsts::CountryCurrencyCodeMap()) {
    if (currency == currencyCode) return std::string(country);
  }
  return std::nullopt;
}

LocalizationInfo FetchLocalizationInfo(const std::string& locale, Common::Locale::ICountryCodeProvider& countryCodes,
                                       const PlayerData& playerData) {
  auto& logger = WebStoreLogger();
  std::string country = Upper(countryCodes.FetchIso3CountryCodeFromStoreApi().value_or(""));
  std::string currency;
  // The player's currency is consulted only when the store gives no country.
  if (country.empty()) {
    currency = Upper(playerData.StoreIso3CurrencyCode().value_or(""));
    if (!currency.empty()) {
      // A currency the table lacks leaves the country empty, which leads into the locale step
      // below, where the currency is replaced as well.
      country = GetCountryCodeFromCurrency(currency).value_or("");
      logger.Debug("Currency code is provided from client: Currency=" + currency + ", Country=" + country);
    }
  } else {
    currency = GetCurrencyCodeFromCountry(country).value_or("");
    logger.Debug("Country code retrieved from Store API provided from client. Currency=" + currency +
                 ", Country=" + country);
  }
  if (country.empty()) {
    country = Upper(Common::Locale::Util::GetIso3Country(locale));
    currency = GetCurrencyCodeFromCountry(country).value_or("");
    logger.Debug("Country code retrieved from locale Currency=" + currency + ", Country=" + country);
  }
  // Reached with an empty currency when the table does not know the country found so far; that
  // country is kept unless the currency turns out to be dollar or euro.
  if (currency.empty()) currency = countryCodes.FetchCurrencyCodeFromCurrentLocale().value_or("");
  if (currency.empty()) currency = kDollar;
  // Player data of "usd" becomes "USD", the table's first match makes the country "AFG", and this
  // step corrects it to "USA".
  if (currency == kDollar) {
    country = "USA";
    logger.Debug("Country Code adjusted to USA because the Currency Code=" + currency);
  } else if (currency == kEuro) {
    country = "DEU";
    logger.Debug("Country Code adjusted to DEU because the Currency Code=" + currency);
  } else if (country.empty()) {
    country = "USA";
  }
  logger.Debug("Final Localization: Locale=" + locale + ", CurrencyCode=" + currency + ", CountryCode=" + country);
  return {locale, currency, country};
}

}  // namespace TovelGames::Framework::Services::QWebStore
