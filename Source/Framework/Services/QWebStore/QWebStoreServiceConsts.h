#pragma once
// The web store client's fixed names: its version and module name, the keys of its settings context,
// the path prefixes of the shop's links, the simulated links' values, and the country-to-currency
// table the shop prices by.

#include <span>
#include <string_view>
#include <utility>

namespace TovelGames::Framework::Services::QWebStore::QWebStoreServiceConsts {

inline constexpr std::string_view SdkVersion = "1.6.0";
inline constexpr std::string_view ServiceModuleName = "QWebStoreService";

namespace Context {
inline constexpr std::string_view Name = "ctx/qwebstoreservice";
inline constexpr std::string_view QalviAppId = "QalviAppId";
inline constexpr std::string_view Host = "Host";
inline constexpr std::string_view DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall =
    "DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall";
inline constexpr std::string_view WhiteListedUrlRedirectParameters = "WhiteListedUrlRedirectParameters";
inline constexpr std::string_view DirectAuthLink = "DirectAuthLink";
}  // namespace Context

namespace WebStorePrefix {
inline constexpr std::string_view StoreOpen = "/store-open/";
inline constexpr std::string_view ReturnStore = "/store-return/";
}  // namespace WebStorePrefix

// The simulated links' fixed parts: a host of the reserved test domain and the shop's tracking values.
namespace Simulation {
inline constexpr std::string_view Host = "webstore.simulation.test";
inline constexpr std::string_view DeviceId = "5f0c8a2e-3b1d-4c7e-9a64-2d8b0e1f7c35";
inline constexpr std::string_view TrackId = "-6917529027641081856";
inline constexpr std::string_view UtmSource = "fb-campaign-1";
inline constexpr std::string_view Meta = "ios-pwa-subscribed";
}  // namespace Simulation

// ISO 3166-1 alpha-3 country to ISO 4217 currency, 175 entries in alphabetical order of the country:
// a reverse lookup takes the first country of a currency.
std::span<const std::pair<std::string_view, std::string_view>> CountryCurrencyCodeMap();

}  // namespace TovelGames::Framework::Services::QWebStore::QWebStoreServiceConsts
