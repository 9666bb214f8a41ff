#pragma once
// The store's country code and the currency facts of the device's locale. On Android the currency
// facts come from the maker's store-currency plug-in through the Java bridge.

#include <optional>
#include <string>

namespace TovelGames::Framework::Services::Common::Locale {

class ICountryCodeProvider {
 public:
  virtual ~ICountryCodeProvider() = default;
  virtual std::optional<std::string> FetchIso3CountryCodeFromStoreApi() = 0;
  virtual std::optional<std::string> FetchCurrencyCodeFromCurrentLocale() = 0;
  virtual std::optional<std::string> FetchLocaleFromCurrencyCode(const std::string& currencyCode) = 0;
};

class CountryCodeProvider final : public ICountryCodeProvider {
 public:
  // None on this platform.
  std::optional<std::string> FetchIso3CountryCodeFromStoreApi() override { return std::nullopt; }
  // None, logged at Error, when the plug-in call fails.
  std::optional<std::string> FetchCurrencyCodeFromCurrentLocale() override;
  std::optional<std::string> FetchLocaleFromCurrencyCode(const std::string& currencyCode) override;
};

struct CountryCodeProviderPInvoke {
  static constexpr const char* PluginClassName = "com.tovelgames.webstore.plugin.StoreCurrencyCodePlugin";
};

}  // namespace TovelGames::Framework::Services::Common::Locale
