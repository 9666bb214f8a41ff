#pragma once
// The selector the library uses: it starts with its default locale ("en_US" unless given) registered
// and current, resolves codes through the overrides, then by exact code, then by language, and raises
// LocaleChanged on every successful change, also to the locale already current.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Base/OrderedMap.h"
#include "Sdk/Localization/Locales/LocaleSelectorBase.h"

namespace Qalvi::Content::QLocalization {

class LocaleSelector : public LocaleSelectorBase {
 public:
  explicit LocaleSelector(std::shared_ptr<const Locale> defaultLocale = nullptr);

  sys::SubscriptionId SubscribeLocaleChanged(LocaleChangedHandler handler) override;
  bool UnsubscribeLocaleChanged(sys::SubscriptionId subscription) override;
  std::shared_ptr<const Locale> DefaultLocale() const override { return defaultLocale; }
  const std::shared_ptr<const Locale>& CurrentLocale() const override { return currentLocale; }
  std::shared_ptr<const Locale> ChangeLocale(std::string_view localeCode) override;
  // Replaces a locale of the same code, also as default or current locale.
  void RegisterLocale(std::shared_ptr<const Locale> locale) override;
  void RegisterLocaleOverride(std::string_view deviceLocaleCode, std::string_view overrideLocaleCode) override;
  // Case matters: "EN_US" finds no "en_US" (the override key alone is lower-cased). A code longer than
  // five characters keeps its first two "_" parts for the override ("zh_cn_#hans" reads "zh_cn").
  std::shared_ptr<const Locale> GetLocale(std::string_view localeCode) const override;
  std::vector<std::shared_ptr<const Locale>> AllLocales() const override;

 private:
  sys::OrderedMap<std::string, std::shared_ptr<const Locale>> localeMap;
  std::shared_ptr<const Locale> defaultLocale;
  std::shared_ptr<const Locale> currentLocale;
  std::map<std::string, std::string, std::less<>> localeOverrideMap;
  sys::Event<ILocaleSelector&, const LocaleChangedEventArgs&> LocaleChanged;
};

}  // namespace Qalvi::Content::QLocalization
