#pragma once
// Numbers, short numbers ("1.5K"), currency amounts, dates, times and relative times ("in 3 days")
// for the current locale. Patterns and unit words are the translated strings of the bundle
// "QLocDateTimeFormats", read through the translator; numbers are written by the current locale's
// culture and unit words chosen by its plural rules. A missing format string raises: there is no
// fallback text. Main thread, like the translator it reads.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Base/DateTime.h"
#include "Sdk/Localization/Locales/LocaleSelectorBase.h"
#include "Sdk/Localization/Translation/TranslatorBase.h"

namespace Qalvi::Content::QLocalization {

class LocaleFormatter {
 public:
  static constexpr std::string_view PackageName = "QLocDateTimeFormats";
  static constexpr std::string_view Currency = "currency";
  static constexpr std::string_view ShortNumber = "shortNumber";
  static constexpr std::string_view Date = "date";
  static constexpr std::string_view Time = "time";
  static constexpr std::string_view LongDate = "longDate";
  static constexpr std::string_view Duriation = "duriation";
  static constexpr std::string_view CurrentLocale = "current_locale";
  static constexpr std::string_view CurrencyDelim = "{n}";

  // Relative-time flags; formatRelativeTime reads them from the characters - + . s m h d w M y $ # %.
  static constexpr std::int32_t ReltimeBlank = 0;
  static constexpr std::int32_t ReltimeAgo = 1;
  static constexpr std::int32_t ReltimeIn = 2;
  static constexpr std::int32_t ReltimeDecimal = 4;
  static constexpr std::int32_t ReltimeSec = 8;
  static constexpr std::int32_t ReltimeMin = 16;
  static constexpr std::int32_t ReltimeHrs = 32;
  static constexpr std::int32_t ReltimeDay = 64;
  static constexpr std::int32_t ReltimeWks = 128;
  static constexpr std::int32_t ReltimeMth = 256;
  static constexpr std::int32_t ReltimeYrs = 512;
  static constexpr std::int32_t ReltimeDefault = 1024;
  static constexpr std::int32_t ReltimeMedium = 2048;
  static constexpr std::int32_t ReltimeShort = 4096;

  LocaleFormatter(std::shared_ptr<TranslatorBase> t, std::shared_ptr<LocaleSelectorBase> l);

  const std::shared_ptr<TranslatorBase>& Translator() const { return translator_; }

  // The stored text of `type` for the current locale; none when the key does not exist.
  std::optional<std::string> getFormat(const std::string& type) const;
  // "#,##0.###" in the current culture; with `type` "shortNumber" the first entry "threshold|divisor|
  // template" whose threshold is at most `raw` divides it, truncating to a whole number.
  std::string formatNumber(double raw, const std::string& type, bool currency) const;
  // The short form from the entries "threshold|divisor|template|decimals" of any bundle and key,
  // rounded half away from zero; entries that do not read are skipped.
  std::string FormatShortFormatNumber(double raw, const std::string& bundleName, const std::string& formatKey) const;
  // Only "current_locale" is supported: NotImplementedException for any other currency locale.
  std::string formatCurrency(double raw, const std::string& currencyLocale, const std::string& type) const;
  // The pattern of `type`, else "date" / "time"; FormatException naming the date, type, pattern and
  // culture when the pattern does not format.
  std::string formatDate(const sys::DateTime& date, const std::string& type) const;
  std::string formatTime(const sys::DateTime& date, const std::string& type) const;
  // `duration` in whole seconds; KeyNotFoundException for a character outside the flag table.
  std::string formatRelativeTime(std::int64_t duration, const std::string& flags) const;
  std::string formatRelativeTimeRaw(std::int64_t duration, std::int32_t flags) const;

  static std::string formatDuration(std::int64_t raw, bool reqHours, bool hasSeconds);
  // "singular:{n} day|plural:{n} days" as label to template; a later label replaces an earlier one.
  static std::map<std::string, std::string> parseReltimeDefinition(const std::string& definition);

 private:
  // KeyNotFoundException when the key does not exist.
  std::string RequiredFormat(const std::string& type) const;
  std::string Format(const sys::DateTime& date, const std::string& type, const std::string& typeDefault,
                     std::span<const std::pair<std::string_view, std::string_view>> formats) const;
  std::shared_ptr<const QLocalization::Locale> Locale() const { return localeSelector_->CurrentLocale(); }

  std::shared_ptr<TranslatorBase> translator_;
  std::shared_ptr<LocaleSelectorBase> localeSelector_;
};

}  // namespace Qalvi::Content::QLocalization
