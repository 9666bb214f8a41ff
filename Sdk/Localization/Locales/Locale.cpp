/*
 * Assembles a locale from its code: the code gives the culture, and its first two letters select
 * the plural, contraction and possessive rules from three constant tables. A rule passed to the
 * constructor goes before the table's. Plural rules end in the English ones when the table has
 * none, while the other two may stay empty, which tells callers that the language has no such
 * rule.
 */
#include "Sdk/Localization/Locales/Locale.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Base/Exception.h"
#include "Sdk/Localization/Grammar/Conjugators.h"
#include "Sdk/Localization/Grammar/Substituters.h"
#include "Sdk/Localization/Plurals/Pluralizers.h"

namespace Qalvi::Content::QLocalization {
namespace {

// The transparent std::less<> lets a string_view be looked up without making a string.
template <class Rule>
using RuleTable = std::map<std::string, Rule, std::less<>>;

// Holds addresses, not copies: a locale keeps the pointer, so the rules must live as long as any
// locale does. Like the tables below, it is built on first use.
const RuleTable<const Pluralizer*>& StandardPluralizers() {
  static const RuleTable<const Pluralizer*> table = {
      {"ar", &Pluralizers::Ar}, {"fr", &Pluralizers::Fr}, {"pl", &Pluralizers::Pl}, {"ru", &Pluralizers::Ru}};
  return table;
}

const RuleTable<Conjugator>& StandardConjugators() {
  static const RuleTable<Conjugator> table = {{"de", Conjugators::De},
                                              {"es", Conjugators::Es},
                                              {"fr", Conjugators::Fr},
                                              {"it", Conjugators::It},
                                              {"pt", Conjugators::Pt}};
  return table;
}

// Norwegian is listed under both "no" and "nb", since the lookup takes the two letters as they
// stand in the code.
const RuleTable<Substituter>& StandardSubstituters() {
  static const RuleTable<Substituter> table = {
      {"da", Substituters::Da}, {"de", Substituters::De}, {"en", Substituters::En}, {"fr", Substituters::Fr},
      {"nl", Substituters::Nl}, {"no", Substituters::No}, {"nb", Substituters::No}, {"sv", Substituters::Sv}};
  return table;
}

// A missing language gives a value-initialised rule, a null pointer or an empty function, which
// the constructor can test like an argument that was not given.
template <class Rule>
Rule FromTable(const RuleTable<Rule>& table, std::string_view language) {
  const auto found = table.find(language);
  return found == table.end() ? Rule{} : found->second;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The language is the code's first two characters, so a shorter code makes no locale.
std::string WithLanguage(std::string code) {
  if (code.size() < 2) {
    throw sys::ArgumentOutOfRangeException("Index and length must refer to a location within the string. (Parameter 'length')");
  }
  return code;
}

// Cultures are named with "-": "en_US" becomes "en-US", while the locale keeps its code as given.
std::string CultureNameOf(std::string code) {
  std::replace(code.begin(), code.end(), '_', '-');
  return code;
}

// The day and month names of Thai as the library writes them, days from Sunday, months from January.
void SetThaiNames(Core::Util::DateTimeFormatInfo& format) {
  format.SetAbbreviatedDayNames({"อา.", "จ.", "อ.", "พ.", "พฤ.", "ศ.", "ส."});
  format.SetShortestDayNames({"อา", "จ", "อ", "พ", "พฤ", "ศ", "ส"});
  format.SetDayNames({"อาทิตย์", "จันทร์", "อังคาร", "พุธ", "พฤหัสบดี", "ศุกร์", "เสาร์"});
  // The thirteenth name is empty because the year has twelve months; the genitive lists get the
  // same names as the plain ones.
  const Core::Util::DateTimeFormatInfo::Names abbreviatedMonths = {
      "ม.ค.", "ก.พ.", "มี.ค.", "เม.ย.", "พ.ค.", "มิ.ย.", "ก.ค.", "ส.ค.", "ก.ย.", "ต.ค.", "พ.ย.", "ธ.ค.", ""};
  format.SetAbbreviatedMonthNames(abbreviatedMonths);
  format.SetAbbreviatedMonthGenitiveNames(abbreviatedMonths);
  const Core::Util::DateTimeFormatInfo::Names months = {"มกราคม",  "กุมภาพันธ์", "มีนาคม", "เมษายน",  "พฤษภาคม",
                                                        "มิถุนายน", "กรกฎาคม",  "สิงหาคม", "กันยายน", "ตุลาคม",
                                                        "พฤศจิกายน", "ธันวาคม",  ""};
  format.SetMonthNames(months);
  format.SetMonthGenitiveNames(months);
}

}  // namespace

// The length check runs while code_ is initialised, and culture_ is built from code_, so code_
// must stay declared before culture_.
Locale::Locale(std::string localeCode, const QLocalization::Pluralizer* pluralizer,
               QLocalization::Conjugator conjugator, QLocalization::Substituter substituter)
    : code_(WithLanguage(std::move(localeCode))),
      pluralizer_(pluralizer),
      conjugator_(std::move(conjugator)),
      substituter_(std::move(substituter)),
      culture_(CultureNameOf(code_)) {
  // "PT_br" gives "pt": the tables' keys are in lower case. The length check above keeps this from
  // yielding a single letter.
  const std::string language = AsciiLower(std::string_view(code_).substr(0, 2));
  if (pluralizer_ == nullptr) pluralizer_ = FromTable(StandardPluralizers(), language);
  // Pluralizer() dereferences the pointer unchecked, so it must not be null once the constructor
  // ends.
  if (pluralizer_ == nullptr) pluralizer_ = &Pluralizers::En;
  if (!conjugator_) conjugator_ = FromTable(StandardConjugators(), language);
  if (!substituter_) substituter_ = FromTable(StandardSubstituters(), language);
  // Changes the formats of this locale's own culture_ member during construction, before anyone
  // else can see the locale.
  if (AsciiLower(culture_.Name()) == "th-th") SetThaiNames(culture_.DateTimeFormat());
}

bool Locale::IsRtl() const {
  const std::string lower = AsciiLower(code_);
  return lower.starts_with("ar") || lower.starts_with("he");
}

}  // namespace Qalvi::Content::QLocalization
