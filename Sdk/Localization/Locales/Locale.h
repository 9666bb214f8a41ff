#pragma once
// One language variant the library can speak: its code as given ("en_US"), its culture (numbers,
// dates, case), its plural rules and, where the language has them, its contraction and possessive
// rules. Rules not given come from the class tables by the code's two-letter language; English plural
// rules serve every language without its own. Immutable once made, so locales are shared freely.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Sdk/Core/Globalization/CultureInfo.h"
#include "Sdk/Localization/Grammar/Rules.h"
#include "Sdk/Localization/Plurals/Pluralizer.h"

namespace Qalvi::Content::QLocalization {

class Locale {
 public:
  // `pluralizer`, when given, must outlive the locale (the standard rules are static). Throws
  // sys::ArgumentOutOfRangeException for a code shorter than two characters and
  // CultureNotFoundException for one that names no culture once "_" is read as "-".
  explicit Locale(std::string localeCode, const QLocalization::Pluralizer* pluralizer = nullptr,
                  QLocalization::Conjugator conjugator = {}, QLocalization::Substituter substituter = {});

  const std::string& Code() const { return code_; }
  const Core::Util::CultureInfo& Culture() const { return culture_; }
  const QLocalization::Pluralizer& Pluralizer() const { return *pluralizer_; }
  // Empty when the language contracts nothing or forms no possessive.
  const QLocalization::Conjugator& Conjugator() const { return conjugator_; }
  const QLocalization::Substituter& Substituter() const { return substituter_; }

  // The culture's name in its own language ("Deutsch (Deutschland)").
  const std::string& Name() const { return culture_.NativeName(); }
  // Arabic and Hebrew read right to left.
  bool IsRtl() const;

  // Locales are equal when their cultures are.
  bool operator==(const Locale& other) const { return culture_ == other.culture_; }

 private:
  std::string code_;
  const QLocalization::Pluralizer* pluralizer_;
  QLocalization::Conjugator conjugator_;
  QLocalization::Substituter substituter_;
  Core::Util::CultureInfo culture_;
};

}  // namespace Qalvi::Content::QLocalization

template <>
struct std::hash<Qalvi::Content::QLocalization::Locale> {
  std::size_t operator()(const Qalvi::Content::QLocalization::Locale& locale) const {
    return std::hash<std::string>()(locale.Culture().Name());
  }
};
