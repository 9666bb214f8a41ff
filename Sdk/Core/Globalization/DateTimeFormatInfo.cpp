/*
 * Builds the day and month name lists of a culture from ICU's symbol tables and lets callers
 * replace them one at a time. FromIcu reads the tables once and passes them through Weekdays and
 * Months, which turn ICU's UTF-16 arrays into UTF-8 lists of fixed length. The setters reach the
 * same lengths another way: they go through Checked, which refuses a list of another size.
 */
#include "Sdk/Core/Globalization/DateTimeFormatInfo.h"

#include <unicode/dtfmtsym.h>

#include "Base/Exception.h"

namespace Qalvi::Core::Util {
namespace {

constexpr std::size_t kDays = 7;
constexpr std::size_t kMonths = 13;

using Symbols = icu::DateFormatSymbols;

// Copies `count` entries; with a count of 0 the loop never touches `names`, so the result is an
// empty list.
DateTimeFormatInfo::Names ToNames(const icu::UnicodeString* names, int32_t count) {
  DateTimeFormatInfo::Names result;
  for (int32_t i = 0; i < count; ++i) {
    std::string name;
    // toUTF8String appends to its argument, so each entry needs a fresh string.
    names[i].toUTF8String(name);
    result.push_back(std::move(name));
  }
  return result;
}

// ICU numbers weekdays from 1 (Sunday); slot 0 is empty.
DateTimeFormatInfo::Names Weekdays(const Symbols& symbols, Symbols::DtWidthType width) {
  int32_t count = 0;
  const icu::UnicodeString* names = symbols.getWeekdays(count, Symbols::FORMAT, width);
  // ICU's eight entries become seven, with Sunday at index 0. Without usable data the list is
  // seven empty names, so its length still holds.
  return count > 1 ? ToNames(names + 1, count - 1) : DateTimeFormatInfo::Names(kDays);
}

DateTimeFormatInfo::Names Months(const Symbols& symbols, Symbols::DtContextType context, Symbols::DtWidthType width) {
  int32_t count = 0;
  const icu::UnicodeString* months = symbols.getMonths(count, context, width);
  auto names = ToNames(months, count);
  // Twelve names from ICU gain an empty thirteenth, and a count of 0 gives thirteen empty names.
  names.resize(kMonths);
  return names;
}

DateTimeFormatInfo::Names Checked(DateTimeFormatInfo::Names names, std::size_t length) {
  // The throw comes before the caller's assignment, so a refused list leaves the old one in place.
  // Twelve month names, for example, are refused with "exactly 13 names, not 12".
  if (names.size() != length) {
    throw sys::ArgumentException("The list must hold exactly " + std::to_string(length) + " names, not " +
                                 std::to_string(names.size()) + ".");
  }
  return names;
}

}  // namespace

DateTimeFormatInfo DateTimeFormatInfo::FromIcu(const char* icuLocale) {
  UErrorCode status = U_ZERO_ERROR;
  const Symbols symbols{icu::Locale(icuLocale), status};
  DateTimeFormatInfo info;
  info.abbreviatedDayNames_ = Weekdays(symbols, Symbols::ABBREVIATED);
  info.shortestDayNames_ = Weekdays(symbols, Symbols::SHORT);
  info.dayNames_ = Weekdays(symbols, Symbols::WIDE);
  // The nominative forms stand alone; the genitive ones are those a date writes after the day.
  info.abbreviatedMonthNames_ = Months(symbols, Symbols::STANDALONE, Symbols::ABBREVIATED);
  info.abbreviatedMonthGenitiveNames_ = Months(symbols, Symbols::FORMAT, Symbols::ABBREVIATED);
  info.monthNames_ = Months(symbols, Symbols::STANDALONE, Symbols::WIDE);
  info.monthGenitiveNames_ = Months(symbols, Symbols::FORMAT, Symbols::WIDE);
  return info;
}

void DateTimeFormatInfo::SetAbbreviatedDayNames(Names names) { abbreviatedDayNames_ = Checked(std::move(names), kDays); }
void DateTimeFormatInfo::SetShortestDayNames(Names names) { shortestDayNames_ = Checked(std::move(names), kDays); }
void DateTimeFormatInfo::SetDayNames(Names names) { dayNames_ = Checked(std::move(names), kDays); }
void DateTimeFormatInfo::SetAbbreviatedMonthNames(Names names) {
  abbreviatedMonthNames_ = Checked(std::move(names), kMonths);
}
void DateTimeFormatInfo::SetAbbreviatedMonthGenitiveNames(Names names) {
  abbreviatedMonthGenitiveNames_ = Checked(std::move(names), kMonths);
}
void DateTimeFormatInfo::SetMonthNames(Names names) { monthNames_ = Checked(std::move(names), kMonths); }
void DateTimeFormatInfo::SetMonthGenitiveNames(Names names) { monthGenitiveNames_ = Checked(std::move(names), kMonths); }

}  // namespace Qalvi::Core::Util
