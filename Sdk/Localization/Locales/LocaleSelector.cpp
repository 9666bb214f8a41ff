/*
 * Keeps the registered locales in order and resolves a requested code to one of them. A code first
 * goes through the overrides, then an exact lookup, then a search for the first registered code
 * that begins with the same language. Changing the locale uses this resolution and tells
 * subscribers only when it succeeds. Registering a locale under a known code also updates the
 * default and current pointers, so these and the map stay in step.
 */
#include "Sdk/Localization/Locales/LocaleSelector.h"

#include <utility>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Content::QLocalization {
namespace {

using LocaleSelectorLog = Core::QLogger::Log<LocaleSelector>;

std::string SelectorAsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// "zh_cn_#hans" → "zh_cn": a script or variant after the region plays no part in the override key.
std::string OverrideKey(std::string_view localeCode) {
  std::string key = SelectorAsciiLower(localeCode);
  // Five characters are just a language and region such as "pt_br" and stay whole. A longer code
  // is cut at its second "_"; with only one, as in "fil_ph", the second find gives npos and
  // nothing is cut.
  if (key.size() > 5) {
    const auto first = key.find('_');
    if (first != std::string::npos) key = key.substr(0, key.find('_', first + 1));
  }
  return key;
}

}  // namespace

// The parameter hides the member of the same name and has been moved from, hence `this->` in what
// follows. currentLocale copies the default, so it must be declared after it.
LocaleSelector::LocaleSelector(std::shared_ptr<const Locale> defaultLocale)
    : defaultLocale(defaultLocale ? std::move(defaultLocale) : std::make_shared<const Locale>("en_US")),
      currentLocale(this->defaultLocale) {
  localeMap.Set(this->defaultLocale->Code(), this->defaultLocale);
}

sys::SubscriptionId LocaleSelector::SubscribeLocaleChanged(LocaleChangedHandler handler) {
  return LocaleChanged.Subscribe(std::move(handler));
}

bool LocaleSelector::UnsubscribeLocaleChanged(sys::SubscriptionId subscription) {
  return LocaleChanged.Unsubscribe(subscription);
}

std::shared_ptr<const Locale> LocaleSelector::ChangeLocale(std::string_view localeCode) {
  LocaleSelectorLog::Info("Changing locale from {0} to {1}.", currentLocale->Code(), std::string(localeCode));
  auto locale = GetLocale(localeCode);
  // An unresolved code leaves the current locale alone and raises nothing.
  if (!locale) return currentLocale;
  // The new locale is in place before the event, so a handler that asks the sender for the current
  // locale gets the new one.
  auto previous = std::exchange(currentLocale, std::move(locale));
  LocaleChanged.Raise(*this, LocaleChangedEventArgs{std::move(previous)});
  return currentLocale;
}

void LocaleSelector::RegisterLocale(std::shared_ptr<const Locale> locale) {
  if (!locale) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'locale')");
  LocaleSelectorLog::Trace("Registering locale {0}.", locale->Code());
  // Both pointers are compared by code and replaced without raising LocaleChanged. This happens
  // before the map takes over `locale`.
  if (locale->Code() == currentLocale->Code()) currentLocale = locale;
  if (locale->Code() == defaultLocale->Code()) defaultLocale = locale;
  // The code is copied first because the next call moves `locale`, and the order in which
  // arguments are evaluated is not fixed.
  std::string code = locale->Code();
  localeMap.Set(std::move(code), std::move(locale));
}

void LocaleSelector::RegisterLocaleOverride(std::string_view deviceLocaleCode, std::string_view overrideLocaleCode) {
  LocaleSelectorLog::Trace("Registering locale override {0}->{1}.", std::string(deviceLocaleCode), std::string(overrideLocaleCode));
  // A second override for the same device code replaces the first.
  localeOverrideMap.insert_or_assign(std::string(deviceLocaleCode), std::string(overrideLocaleCode));
}

std::shared_ptr<const Locale> LocaleSelector::GetLocale(std::string_view localeCode) const {
  const auto override = localeOverrideMap.find(OverrideKey(localeCode));
  // Overrides are applied once; the result is not looked up among them again. Without one the code
  // keeps the case it came in.
  const std::string code = override != localeOverrideMap.end() ? override->second : std::string(localeCode);
  if (const auto* exact = localeMap.Find(code)) return *exact;
  const auto separator = code.find('_');
  // A bare "en" matches only a locale registered as "en"; the search by language needs a "_" with
  // text before it.
  if (separator == std::string::npos || separator == 0) return nullptr;
  const std::string_view language = std::string_view(code).substr(0, separator);
  for (const auto& [registeredCode, locale] : localeMap) {
    // "en_GB" with only "en_US" registered compares the prefix "en" and gives "en_US". With
    // several candidates the earliest in the map wins.
    if (registeredCode.starts_with(language)) return locale;
  }
  return nullptr;
}

std::vector<std::shared_ptr<const Locale>> LocaleSelector::AllLocales() const {
  std::vector<std::shared_ptr<const Locale>> locales;
  for (const auto& entry : localeMap) locales.push_back(entry.second);
  return locales;
}

}  // namespace Qalvi::Content::QLocalization
