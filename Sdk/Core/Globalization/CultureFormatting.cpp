// Number and date text of CultureInfo, through ICU's formatters with the culture's own symbols.

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Core/Globalization/CultureInfo.h"

namespace Qalvi::Core::Util {
namespace {

std::string Utf8(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

// ICU reads an empty name as the process's default locale; the invariant culture formats as the root.
icu::Locale FormattingLocale(const std::string& icuLocale) {
  return icuLocale.empty() ? icu::Locale::getRoot() : icu::Locale(icuLocale.c_str());
}

// Inside quotes ICU reads a doubled apostrophe as one, so o'clock becomes 'o''clock'. An empty
// literal must add nothing: a bare pair of quotes would print an apostrophe.
void AppendQuoted(std::string& pattern, std::string_view literal) {
  if (literal.empty()) return;
  pattern += '\'';
  for (char c : literal) pattern += c == '\'' ? std::string("''") : std::string(1, c);
  pattern += '\'';
}

// Counts the equal characters from `at` on: 4 for "yyyy-MM" at 0. At the end of the pattern it
// answers 0, which SeparatorOf relies on when a pattern holds no letters.
std::size_t RunLength(std::string_view pattern, std::size_t at) {
  std::size_t end = at;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return end - at;
}

// A null format, or one that is not a SimpleDateFormat, gives an empty pattern; SeparatorOf then
// answers its fallback.
std::string IcuPatternOf(const icu::DateFormat* format) {
  const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format);
  icu::UnicodeString pattern;
  if (simple != nullptr) simple->toPattern(pattern);
  return Utf8(pattern);
}

// ICU's own pattern of the locale for these styles (kNone leaves out the date or the time).
std::string StylePattern(icu::DateFormat::EStyle date, icu::DateFormat::EStyle time, const icu::Locale& locale) {
  const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(date, time, locale));
  return IcuPatternOf(format.get());
}

// A skeleton names the wanted fields, and the generator picks the locale's order and punctuation
// for them. It serves month with day and year with month, which the date styles do not offer. A
// failure gives an empty pattern, not an exception.
std::string SkeletonPattern(const char* skeleton, const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return {};
  icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
  return U_FAILURE(status) ? std::string() : Utf8(pattern);
}

// The round-trip, RFC 1123 and sortable forms read the same in every culture.
bool IsCultureInvariantPattern(std::string_view pattern) {
  return pattern.size() == 1 && std::string_view("oOrRsu").find(pattern[0]) != std::string_view::npos;
}

// A pattern of one standard format letter names one of the culture's own patterns, in ICU's letters.
std::optional<std::string> StandardPattern(std::string_view pattern, const icu::Locale& locale) {
  using Style = icu::DateFormat::EStyle;
  // No value sends the pattern on to IcuDatePattern. That goes for "dd", and also for a single
  // letter without a case below, such as "H", which is then read as a custom pattern.
  if (pattern.size() != 1) return std::nullopt;
  switch (pattern[0]) {
    case 'd': return StylePattern(Style::kShort, Style::kNone, locale);
    case 'D': return StylePattern(Style::kFull, Style::kNone, locale);
    case 't': return StylePattern(Style::kNone, Style::kShort, locale);
    case 'T': return StylePattern(Style::kNone, Style::kMedium, locale);
    case 'f': return StylePattern(Style::kFull, Style::kShort, locale);
    case 'F': return StylePattern(Style::kFull, Style::kMedium, locale);
    case 'g': return StylePattern(Style::kShort, Style::kShort, locale);
    case 'G': return StylePattern(Style::kShort, Style::kMedium, locale);
    case 'M':
    case 'm': return SkeletonPattern("MMMMd", locale);
    case 'Y':
    case 'y': return SkeletonPattern("yMMMM", locale);
    default: return std::nullopt;
  }
}

// The text between the first two fields of one of ICU's patterns, as the culture separates them.
std::string SeparatorOf(const std::string& icuPattern, std::string_view fallback) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // Skips to the first letter and over its run, then collects up to the next letter: "d.M.yy"
  // gives "." and "HH:mm" gives ":".
  std::size_t at = 0;
  while (at < icuPattern.size() && !isLetter(icuPattern[at])) ++at;
  at += RunLength(icuPattern, at);
  std::string separator;
  for (; at < icuPattern.size() && !isLetter(icuPattern[at]); ++at) {
    // Apostrophes are ICU's quoting, not text; IcuDatePattern quotes the separator again when it
    // writes it out.
    if (icuPattern[at] != '\'') separator += icuPattern[at];
  }
  return separator.empty() ? std::string(fallback) : separator;
}

struct Separators {
  std::string date;
  std::string time;
};

Separators SeparatorsOf(const icu::Locale& locale) {
  using Style = icu::DateFormat::EStyle;
  return {SeparatorOf(StylePattern(Style::kShort, Style::kNone, locale), "/"),
          SeparatorOf(StylePattern(Style::kNone, Style::kShort, locale), ":")};
}

// The class library's custom date letters as ICU's pattern letters, "/" and ":" as the culture's date
// and time separators; everything else a quoted literal. A month name stands in its genitive form
// after a day number, in its nominative form alone.
std::string IcuDatePattern(std::string_view pattern, const Separators& separators) {
  const bool hasDayNumber = pattern.find('d') != std::string_view::npos;
  std::string icu;
  std::string literal;
  // Writes the pending literal before the field, which keeps the order of the pattern. Literals
  // from neighbouring quotes, escapes and separators gather in one string first, because two
  // quoted sections side by side would read as a doubled apostrophe: 'a''b' prints a'b.
  auto letters = [&](std::string_view icuLetters) {
    AppendQuoted(icu, literal);
    literal.clear();
    icu += icuLetters;
  };
  for (std::size_t at = 0; at < pattern.size();) {
    const char c = pattern[at];
    const std::size_t run = RunLength(pattern, at);
    // Hours, minutes and seconds have no form longer than two digits here, so "HHH" is written as
    // "HH".
    const std::size_t upToTwo = run < 2 ? run : 2;
    switch (c) {
      case 'd':
        // One or two letters are the day of the month; three give the short weekday name, four or
        // more the full one.
        letters(run == 1 ? "d" : run == 2 ? "dd" : run == 3 ? "EEE" : "EEEE");
        break;
      case 'M':
        // ICU's M takes the FORMAT names and L the STANDALONE ones, which SymbolsOf fills with the
        // genitive and nominative forms. So "d MMMM" keeps "MMMM", while "MMMM yyyy" becomes "LLLL
        // yyyy" with its space quoted. One or two letters stay a month number.
        letters(run <= 2 ? std::string(run, 'M') : std::string(run == 3 ? 3 : 4, hasDayNumber ? 'M' : 'L'));
        break;
      case 'y':
        // A lone y in ICU means the full year, so "y" is written as "yy" for two digits; longer
        // runs keep their length.
        letters(run <= 2 ? "yy" : std::string(run, 'y'));
        break;
      case 'h':
      case 'H':
      case 'm':
      case 's':
        letters(std::string(upToTwo, c));
        break;
      case 't':
        letters("a");
        break;
      case '\'':
      case '"': {
        // A quote closes at the next one of its own kind, so "it's" in double quotes keeps its
        // apostrophe. Without a closing quote the rest of the pattern is literal.
        const std::size_t close = pattern.find(c, at + 1);
        const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
        literal += pattern.substr(at + 1, end - at - 1);
        at = end == pattern.size() ? end : end + 1;
        // These cases have already moved `at`, so they must pass by the step of `run` below the
        // switch.
        continue;
      }
      case '\\':
        // The character after a backslash is taken as it stands. A backslash at the very end adds
        // nothing, and the step of two then ends the loop.
        if (at + 1 < pattern.size()) literal += pattern[at + 1];
        at += 2;
        continue;
      // The percent sign makes a single letter custom: "d" alone is the short date pattern, but
      // "%d" has two characters, misses StandardPattern and comes here to give the day number.
      case '%':
        at += 1;
        continue;
      case '/':
        literal += separators.date;
        at += 1;
        continue;
      case ':':
        literal += separators.time;
        at += 1;
        continue;
      default:
        literal.append(run, c);
        break;
    }
    at += run;
  }
  // Text after the last field has no later field to write it out.
  AppendQuoted(icu, literal);
  return icu;
}

// A short list gives a short result, so callers must test the size before handing the array to
// ICU.
std::vector<icu::UnicodeString> Unicode(const DateTimeFormatInfo::Names& names, std::size_t count) {
  std::vector<icu::UnicodeString> result;
  for (std::size_t i = 0; i < count && i < names.size(); ++i) result.push_back(icu::UnicodeString::fromUTF8(names[i]));
  return result;
}

// ICU's symbols of the locale with the culture's day and month names, which a culture may have replaced.
std::unique_ptr<icu::DateFormatSymbols> SymbolsOf(const icu::Locale& locale, const DateTimeFormatInfo& names,
                                                  UErrorCode& status) {
  using Symbols = icu::DateFormatSymbols;
  auto symbols = std::make_unique<Symbols>(locale, status);
  if (U_FAILURE(status)) return symbols;
  const auto setMonths = [&](const DateTimeFormatInfo::Names& list, Symbols::DtContextType context,
                             Symbols::DtWidthType width) {
    const auto months = Unicode(list, 12);
    // With fewer than 12 names the locale's own stay in place. Of a longer list, such as one with
    // a thirteenth month, the first 12 are used.
    if (months.size() == 12) symbols->setMonths(months.data(), 12, context, width);
  };
  setMonths(names.MonthNames(), Symbols::STANDALONE, Symbols::WIDE);
  setMonths(names.MonthGenitiveNames(), Symbols::FORMAT, Symbols::WIDE);
  setMonths(names.AbbreviatedMonthNames(), Symbols::STANDALONE, Symbols::ABBREVIATED);
  setMonths(names.AbbreviatedMonthGenitiveNames(), Symbols::FORMAT, Symbols::ABBREVIATED);
  // ICU counts weekdays from 1; slot 0 stays empty.
  const auto setDays = [&](const DateTimeFormatInfo::Names& list, Symbols::DtWidthType width) {
    auto days = Unicode(list, 7);
    if (days.size() != 7) return;
    // The shift puts the first name in slot 1, which ICU reads as Sunday, and makes the array the
    // 8 entries long that setWeekdays is told of.
    days.insert(days.begin(), icu::UnicodeString());
    symbols->setWeekdays(days.data(), 8, Symbols::FORMAT, width);
  };
  setDays(names.DayNames(), Symbols::WIDE);
  setDays(names.AbbreviatedDayNames(), Symbols::ABBREVIATED);
  return symbols;
}

}  // namespace

std::string CultureInfo::FormatNumber(double value, std::string_view pattern) const {
  UErrorCode status = U_ZERO_ERROR;
  auto* symbols = new icu::DecimalFormatSymbols(FormattingLocale(icuLocale_), status);
  icu::DecimalFormat format(icu::UnicodeString::fromUTF8(pattern), symbols, status);  // adopts the symbols
  if (U_FAILURE(status)) {
    throw sys::FormatException("The number pattern '" + std::string(pattern) + "' is not valid: " + u_errorName(status));
  }
  // ICU rounds halves to even by default, so 2.5 under "0" would give 2; this mode gives 3, and -3
  // for -2.5.
  format.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
  icu::UnicodeString text;
  return Utf8(format.format(value, text));
}

// Works on the text alone, so no digit is rounded or lost. A hyphen is replaced at the start only,
// which leaves the exponent of "1E-5" as it is; under a culture with a decimal comma "2.5" becomes
// "2,5".
std::string CultureInfo::LocalizeNumberText(std::string_view invariantText) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(FormattingLocale(icuLocale_), status);
  const std::string decimal = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
  const std::string minus = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
  std::string text;
  for (std::size_t i = 0; i < invariantText.size(); ++i) {
    const char c = invariantText[i];
    if (c == '.') {
      text += decimal;
    } else if (c == '-' && i == 0) {
      text += minus;
    } else {
      text += c;
    }
  }
  return text;
}

std::string CultureInfo::FormatDateTime(const sys::DateTime& value, std::string_view pattern) const {
  // Must come before StandardPattern, which has no case for these letters: "s" would go on as a
  // custom pattern and print the seconds alone.
  if (IsCultureInvariantPattern(pattern)) return value.ToString(pattern);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = FormattingLocale(icuLocale_);
  const std::optional<std::string> standard = StandardPattern(pattern, locale);
  const std::string icuPattern = standard ? *standard : IcuDatePattern(pattern, SeparatorsOf(locale));
  icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(icuPattern), locale, status);
  // ICU calls do nothing once the status holds a failure, so the one test below covers both the
  // pattern and the symbols.
  std::unique_ptr<icu::DateFormatSymbols> symbols = SymbolsOf(locale, dateTimeFormat_, status);
  if (U_FAILURE(status)) {
    throw sys::FormatException("The date pattern '" + std::string(pattern) + "' is not valid: " + u_errorName(status));
  }
  // The formatter takes ownership of the symbols, hence the release.
  format.adoptDateFormatSymbols(symbols.release());
  // Without a zone of its own the formatter would use the process's default one and shift the
  // hours.
  format.adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
  // ICU counts time as a double of milliseconds since the start of 1970 in UTC. The division is
  // done in integers, so any part below a millisecond is dropped before the conversion.
  const double milliseconds =
      static_cast<double>((value.Ticks() - sys::DateTime::UnixEpochTicks) / sys::TimeSpan::TicksPerMillisecond);
  icu::UnicodeString text;
  return Utf8(format.format(milliseconds, text));
}

}  // namespace Qalvi::Core::Util
