/*
 * Turns numbers, dates and durations into text by filling translated templates for the current
 * locale. A template comes through getFormat, or through RequiredFormat where its absence must
 * raise; the value is then written by the locale's culture and put in place of a marker such as
 * "{n}" or "{time}". formatCurrency and formatRelativeTimeRaw build on formatNumber, and
 * formatRelativeTime only turns characters into flag bits before handing over. Templates and
 * locale are asked for anew on each call and not kept here.
 */
#include "Sdk/Localization/Formatting/LocaleFormatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Base/Format.h"
#include "Sdk/Core/Conversion/ConvertInvariant.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/Globalization/CultureInfo.h"

namespace Qalvi::Content::QLocalization {

namespace {


// Groups of three and up to three decimals without trailing zeros: 1234.5 becomes "1,234.5" where
// the culture uses those separators.
constexpr std::string_view kNumberPattern = "#,##0.###";

// The braces belong to the key, so "{d}" cannot match inside "{dd}" and the order of entries does
// not matter.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> dateFormats = {{
    {"{d}", "d"}, {"{dd}", "dd"}, {"{m}", "M"}, {"{M}", "MMMM"}, {"{mm}", "MM"}, {"{yyyy}", "yyyy"},
}};
// Kept apart from the date table because "{mm}" means minutes here and the month there.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> timeFormats = {{
    {"{g}", "h"}, {"{G}", "H"}, {"{h}", "hh"}, {"{H}", "HH"}, {"{i}", "mm"},
    {"{mm}", "mm"}, {"{s}", "s"}, {"{ss}", "ss"}, {"{a}", "tt"}, {"{A}", "tt"},
}};

// Letter case matters: 'm' is minutes and 'M' is months.
constexpr std::array<std::pair<char, std::int32_t>, 13> kFlagCharacters = {{
    {'-', LocaleFormatter::ReltimeAgo},
    {'+', LocaleFormatter::ReltimeIn},
    {'.', LocaleFormatter::ReltimeDecimal},
    {'s', LocaleFormatter::ReltimeSec},
    {'m', LocaleFormatter::ReltimeMin},
    {'h', LocaleFormatter::ReltimeHrs},
    {'d', LocaleFormatter::ReltimeDay},
    {'w', LocaleFormatter::ReltimeWks},
    {'M', LocaleFormatter::ReltimeMth},
    {'y', LocaleFormatter::ReltimeYrs},
    {'$', LocaleFormatter::ReltimeDefault},
    {'#', LocaleFormatter::ReltimeMedium},
    {'%', LocaleFormatter::ReltimeShort},
}};

struct ReltimeUnit {
  std::int32_t flag;
  // Fixed lengths, not calendar ones: a year is 365 days and a month 30, so 360 days count as 12
  // months.
  std::int64_t seconds;
  // Last part of the bundle key, as in "RELTIME_MEDIUM_YRS".
  std::string_view name;
};

// Largest first.
constexpr std::array<ReltimeUnit, 7> reltimeKeys = {{
    {LocaleFormatter::ReltimeYrs, 31536000, "YRS"},
    {LocaleFormatter::ReltimeMth, 2592000, "MTH"},
    {LocaleFormatter::ReltimeWks, 604800, "WKS"},
    {LocaleFormatter::ReltimeDay, 86400, "DAY"},
    {LocaleFormatter::ReltimeHrs, 3600, "HRS"},
    {LocaleFormatter::ReltimeMin, 60, "MIN"},
    {LocaleFormatter::ReltimeSec, 1, "SEC"},
}};

// The bits ReltimeSec to ReltimeYrs; a new unit must be added here, or asking for it alone would
// bring in the defaults.
constexpr std::int32_t kUnitFlags = 8 | 16 | 32 | 64 | 128 | 256 | 512;
// The default units: years, months, days, hours, minutes and seconds, two at most.
constexpr std::int32_t kDefaultFlags = 1912;

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, so the
// result has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    // Without a further separator `at` is npos, and substr cuts the oversized count at the end of
    // the text.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty text matches everywhere.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  ReplaceAll(text, from, to);
  return text;
}

[[noreturn]] void ThrowMissingKey(std::string_view key) {
  throw sys::KeyNotFoundException("The given key '" + std::string(key) + "' was not present in the dictionary.");
}

// Toward zero, held inside the 32-bit range.
std::int32_t TruncatedToInt32(double value) {
  // Only NaN differs from itself; it has no integer to convert to.
  if (!(value == value)) return 0;
  const double truncated = std::trunc(value);
  // Both limits are tested before the cast, because converting an out-of-range double is
  // undefined. 3e9 gives 2147483647.
  if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(truncated);
}

// Rounds as the class library rounds a floating number to 0..15 decimals.
double Rounded(double value, std::int32_t decimals, sys::MidpointRounding mode) {
  if (decimals < 0 || decimals > 15) {
    throw sys::ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, inclusive. (Parameter 'digits')");
  }
  return sys::Decimal::FromDouble(value).Round(decimals, mode).ToDouble();
}

// The short form's number in the culture. The rounding goes through the 28-digit decimal, which holds
// neither NaN nor the infinities nor magnitudes from about 7.9e28; those (and all from 1e16, which
// carry no fraction to round) take ICU's symbols and its scientific form instead.
std::string ShortNumberText(double value, std::int32_t decimals, const Core::Util::CultureInfo& culture) {
  constexpr double kNoFractionFrom = 1e16;
  if (std::isfinite(value) && std::abs(value) < kNoFractionFrom) {
    return culture.LocalizeNumberText(
        Core::Util::ConvertInvariant::ToString(Rounded(value, decimals, sys::MidpointRounding::AwayFromZero)));
  }
  Rounded(0, decimals, sys::MidpointRounding::AwayFromZero);  // the same refusal of a bad decimals count
  return culture.FormatNumber(value, "0.###############E0");
}

}  // namespace

// Neither pointer may be null: the methods dereference them without a test.
LocaleFormatter::LocaleFormatter(std::shared_ptr<TranslatorBase> t, std::shared_ptr<LocaleSelectorBase> l)
    : translator_(std::move(t)), localeSelector_(std::move(l)) {}

std::optional<std::string> LocaleFormatter::getFormat(const std::string& type) const {
  const std::string bundle(PackageName);
  // Asking first turns a missing key into "none", which lets Format fall back to its default type.
  if (!translator_->Exists(bundle, type)) return std::nullopt;
  return translator_->T(bundle, type, std::nullopt);
}

std::string LocaleFormatter::RequiredFormat(const std::string& type) const {
  std::optional<std::string> format = getFormat(type);
  if (!format) ThrowMissingKey(type);
  return *format;
}

std::string LocaleFormatter::formatNumber(double raw, const std::string& type, bool /*currency*/) const {
  // A bare "{n}" as the starting template means that a short number below all thresholds comes out
  // as the plain number.
  std::string numberTemplate(CurrencyDelim);
  double value = raw;
  const bool isShort = type == ShortNumber;
  if (isShort) {
    for (const std::string& entry : Split(RequiredFormat(type), ',')) {
      const std::vector<std::string> parts = Split(entry, '|');
      // Parts after the third are ignored. Entries behind the chosen one are not examined, because
      // the loop stops there.
      if (parts.size() < 3) throw sys::IndexOutOfRangeException("Index was outside the bounds of the array.");
      const double threshold = Core::Util::ConvertInvariant::ToDouble(parts[0]);
      const double divisor = Core::Util::ConvertInvariant::ToDouble(parts[1]);
      // The first match wins, so entries must run from the largest threshold down. With
      // "1000000|1000000|{n}M,1000|1000|{n}K", 1500000 gives "1M"; in the reverse order the K
      // entry would take it.
      if (threshold <= raw) {
        value = TruncatedToInt32(raw / divisor);
        numberTemplate = parts[2];
        break;
      }
    }
  }
  const std::string text = Locale()->Culture().FormatNumber(value, kNumberPattern);
  return isShort ? Replaced(numberTemplate, CurrencyDelim, text) : text;
}

// More tolerant than formatNumber: an entry that does not read is passed over, and the key may
// belong to any bundle.
std::string LocaleFormatter::FormatShortFormatNumber(double raw, const std::string& bundleName,
                                                     const std::string& formatKey) const {
  const Core::Util::CultureInfo& culture = Locale()->Culture();
  for (const std::string& entry : Split(translator_->GetOriginalString(bundleName, formatKey), ',')) {
    const std::vector<std::string> parts = Split(entry, '|');
    if (parts.size() != 4 || parts[2].find(CurrencyDelim) == std::string::npos) continue;
    double threshold = 0;
    double divisor = 0;
    // The negated comparison also holds for NaN, which therefore matches no entry and reaches the
    // plain form at the end.
    if (!Core::Util::StringUtil::TryParseInvariant(parts[0], threshold) ||
        !Core::Util::StringUtil::TryParseInvariant(parts[1], divisor) || divisor == 0 || !(threshold <= raw)) {
      continue;
    }
    // A count outside 0 to 15 does not skip the entry: Rounded raises ArgumentOutOfRangeException.
    const std::int32_t decimals = Core::Util::StringUtil::ParseInt(parts[3], 0);
    // With "1000|1000|{n}K|1", 1250 is divided to 1.25 and rounds away from zero to 1.3, where
    // rounding to even would give 1.2.
    return Replaced(parts[2], CurrencyDelim, ShortNumberText(raw / divisor, decimals, culture));
  }
  // No entry applied, so the number is rounded to a whole one: 999.5 becomes 1000.
  return ShortNumberText(raw, 0, culture);
}

std::string LocaleFormatter::formatCurrency(double raw, const std::string& currencyLocale, const std::string& type) const {
  if (currencyLocale != CurrentLocale) {
    throw sys::NotImplementedException("Currency formats of another locale than the current one are not supported.");
  }
  // `type` reaches formatNumber, so "shortNumber" puts a shortened amount into the currency
  // template.
  return Replaced(RequiredFormat(std::string(Currency)), CurrencyDelim, formatNumber(raw, type, false));
}

std::string LocaleFormatter::formatDate(const sys::DateTime& date, const std::string& type) const {
  return Format(date, type, std::string(Date), dateFormats);
}

std::string LocaleFormatter::formatTime(const sys::DateTime& date, const std::string& type) const {
  return Format(date, type, std::string(Time), timeFormats);
}

std::string LocaleFormatter::Format(const sys::DateTime& date, const std::string& type, const std::string& typeDefault,
                                    std::span<const std::pair<std::string_view, std::string_view>> formats) const {
  std::optional<std::string> format = getFormat(type);
  // The default serves only when the key does not exist; an existing but empty pattern is used as
  // it is. If the default is missing too, KeyNotFoundException leaves from here, outside the try
  // block.
  std::string pattern = format ? *format : RequiredFormat(typeDefault);
  // "{dd}.{mm}.{yyyy}" becomes "dd.MM.yyyy" with the date table.
  for (const auto& [placeholder, letters] : formats) ReplaceAll(pattern, placeholder, letters);
  // Held for the whole call, so the culture that formats and the code in the error text belong to
  // one locale.
  const auto locale = Locale();
  try {
    return locale->Culture().FormatDateTime(date, pattern);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    // The message shows the pattern after replacement, the one the culture was given, and the
    // original exception goes along as the cause.
    throw sys::FormatException(sys::Format("Error formatting {0} in {1} by {2} with culture {3}: {4}", date.ToString("o"),
                                           type, pattern, locale->Code(), sys::ExceptionText(error)),
                               error);
  }
}

std::string LocaleFormatter::formatRelativeTime(std::int64_t duration, const std::string& flags) const {
  std::int32_t bits = ReltimeBlank;
  for (const char c : flags) {
    const auto found = std::find_if(kFlagCharacters.begin(), kFlagCharacters.end(),
                                    [c](const auto& entry) { return entry.first == c; });
    // An empty `flags` never gets here and leaves 0, for which the raw form supplies its defaults.
    if (found == kFlagCharacters.end()) ThrowMissingKey(std::string(1, c));
    bits |= found->second;
  }
  return formatRelativeTimeRaw(duration, bits);
}

// Splits the duration into the chosen units, adjusts the last one by the remainder, words each
// part by its plural label and sets the joined parts into the direction's template.
std::string LocaleFormatter::formatRelativeTimeRaw(std::int64_t duration, std::int32_t flags) const {
  // Only the unit bits are tested, so "-" alone keeps its direction and gains the defaults. 1912
  // is 1024 plus all units but weeks.
  if ((flags & kUnitFlags) == 0) flags |= kDefaultFlags;
  const bool byDefault = (flags & ReltimeDefault) != 0;

  // Largest unit first.
  std::vector<std::pair<const ReltimeUnit*, double>> values;
  const ReltimeUnit* last = nullptr;
  for (const ReltimeUnit& unit : reltimeKeys) {
    // A unit that does not fit is left out, not shown as zero: 3605 gives one hour and 5 seconds.
    if ((flags & unit.flag) == 0 || duration < unit.seconds) continue;
    values.emplace_back(&unit, static_cast<double>(duration / unit.seconds));
    duration %= unit.seconds;
    last = &unit;
    // What is left in `duration` is still needed for the rounding below.
    if (byDefault && values.size() == 2) break;
  }
  // No chosen unit fitted. The largest that does is taken whether chosen or not: 90 with "d" gives
  // one minute. Zero and negative durations end at seconds.
  if (values.empty()) {
    last = &reltimeKeys.back();
    for (const ReltimeUnit& unit : reltimeKeys) {
      if (unit.seconds <= duration) {
        last = &unit;
        break;
      }
    }
    values.emplace_back(last, static_cast<double>(duration / last->seconds));
    duration %= last->seconds;
  }
  if (duration >= 1) {
    // The remainder as a fraction of the last unit: 5400 with "h." gives 1 + 1800 / 3600 = 1.5.
    const double exact = values.back().second + static_cast<double>(duration) / static_cast<double>(last->seconds);
    if ((flags & ReltimeDecimal) != 0) {
      values.back().second = Rounded(exact, 1, sys::MidpointRounding::ToEven);
    } else if (byDefault) {
      // 95400 by default gives 1 day and 2 hours with 1800 left; 2.5 goes to the even 2. With
      // neither flag the remainder is dropped, so 7199 with "h" is 1 hour.
      values.back().second = Rounded(exact, 0, sys::MidpointRounding::ToEven);
    }
  }

  // Both directions at once count as none and give "BLANK".
  const std::int32_t directionBits = flags & (ReltimeAgo | ReltimeIn);
  const std::string direction = directionBits == ReltimeAgo ? "AGO" : directionBits == ReltimeIn ? "IN" : "BLANK";
  // Medium wins over short. With neither, the direction picks the unit words, as in
  // "RELTIME_AGO_DAY", so past and future can be worded differently.
  const std::string style = (flags & ReltimeMedium) != 0  ? "MEDIUM"
                            : (flags & ReltimeShort) != 0 ? "SHORT"
                                                          : direction;
  const auto locale = Locale();
  const std::string language = locale->Code().substr(0, 2);

  std::string joined;
  const std::string separator = language == "he"                                            ? " ו-"
                                : language == "ja" || language == "ko" || language == "zh" ? ""
                                                                                            : " ";
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto& [unit, number] = values[i];
    std::string label;
    // These two cases bypass the plural rules: Hebrew templates need a "two" label and Arabic ones
    // a "one" label, which is not among the Plural texts.
    if (language == "he" && number == 2) {
      label = "two";
    } else if (language == "ar" && number == 1) {
      label = "one";
    } else {
      label = LocaleEnums::StringValue(locale->Pluralizer().ForDecimal(sys::Decimal::FromDouble(number)));
    }
    const auto definition = parseReltimeDefinition(RequiredFormat("RELTIME_" + style + "_" + std::string(unit->name)));
    const auto found = definition.find(label);
    // There is no fallback to another label, so a definition must cover each label its language
    // can produce.
    if (found == definition.end()) ThrowMissingKey(label);
    if (i > 0) joined += separator;
    joined += Replaced(found->second, CurrencyDelim, formatNumber(number, "number", false));
  }
  return Replaced(RequiredFormat("RELTIME_" + direction), "{time}", joined);
}

std::string LocaleFormatter::formatDuration(std::int64_t raw, bool /*reqHours*/, bool /*hasSeconds*/) {
  return Core::Util::ConvertInvariant::ToString(raw);
}

std::map<std::string, std::string> LocaleFormatter::parseReltimeDefinition(const std::string& definition) {
  std::map<std::string, std::string> templates;
  for (const std::string& part : Split(definition, '|')) {
    // Text behind a second colon is dropped, so a template can contain neither ':' nor '|'.
    const std::vector<std::string> pieces = Split(part, ':');
    // An empty definition also ends here, as Split gives it one part without a colon.
    if (pieces.size() < 2) throw sys::IndexOutOfRangeException("Index was outside the bounds of the array.");
    templates[pieces[0]] = pieces[1];
  }
  return templates;
}

}  // namespace Qalvi::Content::QLocalization
