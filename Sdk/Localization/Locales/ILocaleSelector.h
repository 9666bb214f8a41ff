#pragma once
// The registered locales, the default and the current one, and the announcement of a change of the
// current locale. Subscribing and unsubscribing are safe from any thread; everything else belongs to
// the thread that owns the selector. Changing the locale reloads no strings: the translator does.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Base/Event.h"
#include "Sdk/Localization/Locales/Locale.h"

namespace Qalvi::Content::QLocalization {

class ILocaleSelector;

struct LocaleChangedEventArgs {
  // The locale that was current before the change (the new one itself when it was already current).
  std::shared_ptr<const Locale> PrevLocale;
};

using LocaleChangedHandler = std::function<void(ILocaleSelector& sender, const LocaleChangedEventArgs& args)>;

class ILocaleSelector {
 public:
  virtual ~ILocaleSelector() = default;

  virtual sys::SubscriptionId SubscribeLocaleChanged(LocaleChangedHandler handler) = 0;
  virtual bool UnsubscribeLocaleChanged(sys::SubscriptionId subscription) = 0;
  virtual std::shared_ptr<const Locale> DefaultLocale() const = 0;
  // Lent: a caller that keeps the locale past a change copies it.
  virtual const std::shared_ptr<const Locale>& CurrentLocale() const = 0;
  // The new current locale, or the unchanged one when the code resolves to none.
  virtual std::shared_ptr<const Locale> ChangeLocale(std::string_view localeCode) = 0;
  virtual void RegisterLocale(std::shared_ptr<const Locale> locale) = 0;
  // The locale a device or user code resolves to; null when none does.
  virtual std::shared_ptr<const Locale> GetLocale(std::string_view localeCode) const = 0;
  // In registration order.
  virtual std::vector<std::shared_ptr<const Locale>> AllLocales() const = 0;
};

}  // namespace Qalvi::Content::QLocalization
