#pragma once
// A description of a culture from ICU's locale data: its name ("fr-FR", "fr", or "" for the invariant
// culture), its language, its names in English and in itself, its day and month names, and case
// mapping by its rules (Turkish dotted i, Greek final sigma). A culture built here is the caller's own
// and its names may be changed; the shared descriptions of CultureUtil are read-only.

#include <string>
#include <string_view>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Sdk/Core/Globalization/DateTimeFormatInfo.h"

namespace Qalvi::Core::Util {

class CultureInfo {
 public:
  // The culture named `name` in hyphen form, letter case ignored; CultureNotFoundException for a name
  // that is malformed (such as "en_US") or that ICU holds no data for.
  explicit CultureInfo(std::string_view name);

  const std::string& Name() const { return name_; }
  // The language part of the name ("fr" for "fr-FR"); "iv" for the invariant culture.
  std::string TwoLetterISOLanguageName() const;
  const std::string& EnglishName() const { return englishName_; }
  // The name the user interface shows, which is English in this system.
  const std::string& DisplayName() const { return englishName_; }
  const std::string& NativeName() const { return nativeName_; }
  // A language without a region.
  bool IsNeutralCulture() const { return !name_.empty() && name_.find('-') == std::string::npos; }

  const DateTimeFormatInfo& DateTimeFormat() const { return dateTimeFormat_; }
  DateTimeFormatInfo& DateTimeFormat() { return dateTimeFormat_; }

  // UTF-8 text in lower or upper case by the culture's rules.
  std::string ToLower(std::string_view text) const;
  std::string ToUpper(std::string_view text) const;

  // Numbers and dates by the culture's symbols, names and calendar (ICU); see CultureFormatting.cpp.
  // `value` under a digit pattern such as "#,##0.###" (',' groups, '.' the decimal point), halves
  // rounded away from zero.
  std::string FormatNumber(double value, std::string_view pattern) const;
  // Invariant number text ("-2.5") with the culture's minus sign and decimal separator, ungrouped.
  std::string LocalizeNumberText(std::string_view invariantText) const;
  // The date-time under a custom pattern of the class library's letters (d, dd, ddd, dddd, M, MM, MMM,
  // MMMM, yy, yyyy, h, hh, H, HH, m, mm, s, ss, t, tt, quoted literals, "/" and ":" for the culture's
  // date and time separators; other letters are literal), or one standard letter alone (d, D, t, T, f,
  // F, g, G, M, m, Y, y, s, u) for the culture's own pattern of that kind; read as UTC, with this
  // culture's day and month names. sys::FormatException for a pattern the date formatter refuses.
  std::string FormatDateTime(const sys::DateTime& value, std::string_view pattern) const;

  bool operator==(const CultureInfo& other) const { return name_ == other.name_; }

 private:
  std::string name_;
  std::string icuLocale_;
  std::string englishName_;
  std::string nativeName_;
  DateTimeFormatInfo dateTimeFormat_;
};

class CultureNotFoundException : public sys::ArgumentException {
 public:
  using ArgumentException::ArgumentException;
  std::string TypeFullName() const override { return "System.Globalization.CultureNotFoundException"; }
};

}  // namespace Qalvi::Core::Util
