/*
 * Turns the locale variables of the environment into language and country pairs. They are read at
 * each call and nothing is cached. Both public functions use one parser, and the list falls back
 * on the single default, so it is never empty.
 */
#include "Engine/Java/Catalogue/EnvironmentLocale.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace stavo {
namespace {

// "de_DE.UTF-8@euro" → {"de", "DE"}; empty, "C" and "POSIX" name no language.
std::optional<LocaleParts> ParseLocaleName(std::string_view name) {
  // Cutting the encoding first lets "C.UTF-8" count as "C".
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
  LocaleParts parts;
  auto separator = name.find('_');
  for (char c : name.substr(0, separator)) parts.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (separator != std::string_view::npos) {
    for (char c : name.substr(separator + 1)) parts.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return parts;
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

LocaleParts LocaleFromEnvironment() {
  const std::string_view all = Variable("LC_ALL");
  // LANG is consulted only when LC_ALL is unset or empty: LC_ALL=C gives en_US even beside
  // LANG=de_DE.
  return ParseLocaleName(all.empty() ? Variable("LANG") : all).value_or(LocaleParts{"en", "US"});
}

std::vector<LocaleParts> PreferredLocalesFromEnvironment() {
  std::vector<LocaleParts> locales;
  std::string_view list = Variable("LANGUAGE");
  while (!list.empty()) {
    const auto colon = list.find(':');
    // Entries without a language are skipped: "de_DE::C:en" gives de_DE and en.
    if (auto parts = ParseLocaleName(list.substr(0, colon))) locales.push_back(std::move(*parts));
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  if (locales.empty()) locales.push_back(LocaleFromEnvironment());
  return locales;
}

}  // namespace stavo
