// The shop's locale, currency and country from the app store, the player's data, the device's locale and
// the platform's currency, and the country-to-currency table behind them.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "Sdk/Core/Globalization/CultureUtil.h"
#include "Source/Framework/Services/Common/Locale/LocaleUtil.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"
#include "Source/Framework/Services/QWebStore/WebStoreLocalization.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

// Plays both the app store and the platform. An empty field means that source has no answer, which
// sends the lookup on to the next one.
class ScriptedCountryCodes final : public Common::Locale::ICountryCodeProvider {
 public:
  std::optional<std::string> storeCountry;
  std::optional<std::string> localeCurrency;

  std::optional<std::string> FetchIso3CountryCodeFromStoreApi() override { return storeCountry; }
  std::optional<std::string> FetchCurrencyCodeFromCurrentLocale() override { return localeCurrency; }
  std::optional<std::string> FetchLocaleFromCurrencyCode(const std::string&) override { return std::nullopt; }
};

// The rows fix the order of the sources: the store's country, the player's currency, the locale's
// region, then the platform's currency, with USD and USA as the last resort. "swe" with a player
// paying in EUR gives SEK, so the store wins over the player.
TEST(WebStoreLocalization, WorksOutCurrencyAndCountry) {
  struct Case {
    const char* why;
    std::optional<std::string> storeCountry;
    std::optional<std::string> playerCurrency;
    const char* locale;
    std::optional<std::string> localeCurrency;
    const char* currency;
    const char* country;
  };
  // Currencies shared by many countries end at one representative: "fr_FR" gives EUR and then DEU,
  // and the store country "ecu" gives USD and then USA. A store country outside the table is kept,
  // so ATA stays ATA while its currency, NOK, comes from the platform.
  const Case cases[] = {
      {"player's euro: AUT first, then German", std::nullopt, "eur", "en_US", std::nullopt, "EUR", "DEU"},
      {"player's pound", std::nullopt, "GBP", "en_US", std::nullopt, "GBP", "GBR"},
      {"player's unknown currency: the locale decides", std::nullopt, "XYZ", "en_US", std::nullopt, "USD", "USA"},
      {"French locale", std::nullopt, std::nullopt, "fr_FR", std::nullopt, "EUR", "DEU"},
      {"Japanese locale", std::nullopt, std::nullopt, "ja_JP", std::nullopt, "JPY", "JPN"},
      {"locale outside the table: the platform's currency", std::nullopt, std::nullopt, "am_ET", "ETB", "ETB", "ETH"},
      {"neither table nor platform", std::nullopt, std::nullopt, "xx_YY", std::nullopt, "USD", "USA"},
      {"store country in lower case", "swe", "EUR", "en_US", std::nullopt, "SEK", "SWE"},
      {"store country with the dollar", "ecu", std::nullopt, "ja_JP", std::nullopt, "USD", "USA"},
      {"store country outside the table keeps its country", "ATA", std::nullopt, "ja_JP", "NOK", "NOK", "ATA"},
      {"no region, platform's yen", std::nullopt, std::nullopt, "en", "JPY", "JPY", "USA"},
  };
  for (const Case& c : cases) {
    ScriptedCountryCodes countryCodes;
    countryCodes.storeCountry = c.storeCountry;
    countryCodes.localeCurrency = c.localeCurrency;
    const PlayerData player("Ann", {PlayerVipVirtualCurrencyData(3)}, c.playerCurrency);
    const LocalizationInfo info = FetchLocalizationInfo(c.locale, countryCodes, player);
    // The locale comes back exactly as passed in, even for "xx_YY", which no source knows.
    EXPECT_EQ(info.Locale, c.locale) << c.why;
    EXPECT_EQ(info.Iso3Currency, c.currency) << c.why;
    EXPECT_EQ(info.Iso3CountryCode, c.country) << c.why;
  }
}

// The order of the table decides the reverse lookup: the first country paying in a currency wins,
// so USD gives AFG and EUR gives AUT. Those are not the USA and DEU expected above, so
// FetchLocalizationInfo has to treat these two currencies specially. A new row placed earlier can
// change an answer.
TEST(WebStoreLocalization, TheTableIsAlphabeticalAndTheReverseLookupTakesTheFirst) {
  const auto map = QWebStoreServiceConsts::CountryCurrencyCodeMap();
  ASSERT_EQ(map.size(), 175U);
  EXPECT_TRUE(std::is_sorted(map.begin(), map.end()));
  const auto paying = [&](std::string_view currency) {
    return std::count_if(map.begin(), map.end(), [&](const auto& entry) { return entry.second == currency; });
  };
  EXPECT_EQ(paying("USD"), 109);
  EXPECT_EQ(paying("EUR"), 23);
  EXPECT_EQ(GetCountryCodeFromCurrency("USD"), "AFG");
  EXPECT_EQ(GetCountryCodeFromCurrency("EUR"), "AUT");
  // The lookups are case-sensitive. The lower-case inputs accepted by FetchLocalizationInfo, such
  // as "eur" and "swe", must be raised to upper case before they get here.
  EXPECT_EQ(GetCountryCodeFromCurrency("usd"), std::nullopt);
  EXPECT_EQ(GetCurrencyCodeFromCountry("XKS"), "EUR");
  EXPECT_EQ(GetCurrencyCodeFromCountry("deu"), std::nullopt);
}

// A country that no culture names as its region could not be reached from a locale. The
// expectation does not stop the loop, so one run lists every such country.
TEST(WebStoreLocalization, EveryCountryOfTheTableIsTheRegionOfSomeCulture) {
  std::set<std::string> regions;
  for (const std::string& culture : Qalvi::Core::Util::CultureUtil::GetSpecificCultureNames()) {
    regions.insert(Common::Locale::Util::GetIso3Country(culture));
  }
  for (const auto& [country, currency] : QWebStoreServiceConsts::CountryCurrencyCodeMap()) {
    EXPECT_TRUE(regions.contains(std::string(country))) << country;
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QWebStore
