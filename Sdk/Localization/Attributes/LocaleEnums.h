#pragma once
// The linguistic enumerations of an attribute word and their text names. Each enumeration's 0 means
// "not set" and is no member. The text names are what packages' sources and callers' attribute texts
// use; they are matched exactly (case-sensitive) and an unknown text is no value.

#include <optional>
#include <string>
#include <string_view>

#include "Base/TextForm.h"

namespace Qalvi::Content::QLocalization {

enum class Gender { Common = 1, Feminine = 2, Masculine = 3, Neuter = 4 };
enum class Article { Definite = 1, Indefinite = 2, Construct = 3 };
enum class Case { Accusative = 1, Nominative = 2, Genitive = 3, Dative = 4, Instrumental = 5, Vocative = 6, Locative = 7, Prepositional = 8 };
enum class Plural { Singular = 1, Two = 2, Few = 3, Plural = 4 };

class LocaleEnums {
 public:
  static std::optional<Gender> GenderFromString(std::string_view text);
  static std::optional<Article> ArticleFromString(std::string_view text);
  static std::optional<Case> CaseFromString(std::string_view text);
  static std::optional<Plural> PluralFromString(std::string_view text);

  // Empty for a value outside the enumeration.
  static std::string StringValue(Gender value);
  static std::string StringValue(Article value);
  static std::string StringValue(Case value);
  static std::string StringValue(Plural value);
};

}  // namespace Qalvi::Content::QLocalization

// The member names ("Feminine", "Dative"), as the words' verbose text prints them.
template <>
struct sys::EnumNames<Qalvi::Content::QLocalization::Gender> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Content::QLocalization::Gender value);
};
template <>
struct sys::EnumNames<Qalvi::Content::QLocalization::Article> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Content::QLocalization::Article value);
};
template <>
struct sys::EnumNames<Qalvi::Content::QLocalization::Case> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Content::QLocalization::Case value);
};
template <>
struct sys::EnumNames<Qalvi::Content::QLocalization::Plural> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Content::QLocalization::Plural value);
};
