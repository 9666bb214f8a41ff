#pragma once
// In which locale, currency and country the web shop presents its prices. A plain value.

#include <string>

namespace TovelGames::Framework::Services::QWebStore {

struct LocalizationInfo {
  // The device's locale as the platform gives it ("en_US").
  std::string Locale;
  // ISO 4217.
  std::string Iso3Currency;
  // ISO 3166-1 alpha-3.
  std::string Iso3CountryCode;
};

}  // namespace TovelGames::Framework::Services::QWebStore
