#pragma once
// Where the web shop prices for this player: the currency of a country and the first country of a
// currency by the fixed table of QWebStoreServiceConsts, and the locale, currency and country worked out
// from the app store, the player's data, the device's locale and the platform's currency, with the
// shop's two adjustments: a dollar price is always American, a euro price always German. Main thread;
// logs at Debug, unknown countries at Warn, under the web store client's logger.

#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Common/Locale/CountryCodeProvider.h"
#include "Source/Framework/Services/QWebStore/LocalizationInfo.h"
#include "Source/Framework/Services/QWebStore/PlayerData.h"

namespace TovelGames::Framework::Services::QWebStore {

// The exact (case-sensitive) country's currency; none, with a warning, for a country the table lacks.
std::optional<std::string> GetCurrencyCodeFromCountry(std::string_view countryCode);
// The first country, in the table's order, paying in exactly this currency ("USD": "AFG"); none when no
// country does.
std::optional<std::string> GetCountryCodeFromCurrency(std::string_view currencyCode);

// `locale` is the device's as the platform gives it ("en_US").
LocalizationInfo FetchLocalizationInfo(const std::string& locale, Common::Locale::ICountryCodeProvider& countryCodes,
                                       const PlayerData& playerData);

}  // namespace TovelGames::Framework::Services::QWebStore
