#pragma once
// The day and month names of one culture, as its calendar writes them: days from Sunday, months from
// January with a thirteenth entry (empty for twelve-month calendars). A culture of its own may replace
// any list; a replacement of the wrong length is refused, so readers can index by day and month.

#include <string>
#include <vector>

namespace Qalvi::Core::Util {

class DateTimeFormatInfo {
 public:
  using Names = std::vector<std::string>;

  DateTimeFormatInfo() = default;
  // The culture's names from ICU's data for `icuLocale` ("th_TH", "en_US_POSIX").
  static DateTimeFormatInfo FromIcu(const char* icuLocale);

  const Names& AbbreviatedDayNames() const { return abbreviatedDayNames_; }
  const Names& ShortestDayNames() const { return shortestDayNames_; }
  const Names& DayNames() const { return dayNames_; }
  const Names& AbbreviatedMonthNames() const { return abbreviatedMonthNames_; }
  const Names& AbbreviatedMonthGenitiveNames() const { return abbreviatedMonthGenitiveNames_; }
  const Names& MonthNames() const { return monthNames_; }
  const Names& MonthGenitiveNames() const { return monthGenitiveNames_; }

  // sys::ArgumentException unless the list has 7 entries (days) or 13 (months).
  void SetAbbreviatedDayNames(Names names);
  void SetShortestDayNames(Names names);
  void SetDayNames(Names names);
  void SetAbbreviatedMonthNames(Names names);
  void SetAbbreviatedMonthGenitiveNames(Names names);
  void SetMonthNames(Names names);
  void SetMonthGenitiveNames(Names names);

 private:
  Names abbreviatedDayNames_;
  Names shortestDayNames_;
  Names dayNames_;
  Names abbreviatedMonthNames_;
  Names abbreviatedMonthGenitiveNames_;
  Names monthNames_;
  Names monthGenitiveNames_;
};

}  // namespace Qalvi::Core::Util
