/*
 * Converts four linguistic enumerations to and from text by position in constant tables: the entry
 * at index i belongs to the value i + 1. FromText scans a table for an equal entry, NameOf indexes
 * it directly, and the public functions only choose the table. The lower-case texts serve both
 * parsing and StringValue, so a text survives the round trip, while the capitalised names serve
 * sys::EnumNames alone.
 */
#include "Sdk/Localization/Attributes/LocaleEnums.h"

#include <array>
#include <cstddef>

namespace Qalvi::Content::QLocalization {

namespace {

// Names in value order, value 1 first.
constexpr std::array<std::string_view, 4> kGenderTexts = {"common", "fem", "masc", "neuter"};
constexpr std::array<std::string_view, 3> kArticleTexts = {"definite", "indefinite", "construct"};
constexpr std::array<std::string_view, 8> kCaseTexts = {"accusative", "nominative", "genitive", "dative",
                                                        "instrumental", "vocative", "locative", "prepositional"};
// LocaleFormatter looks up its relative-time templates by these labels, so a spelling changed here
// must change in the translated strings too.
constexpr std::array<std::string_view, 4> kPluralTexts = {"singular", "two", "few", "plural"};

// Same order as the text tables above; a new or moved enumerator needs its entry at the same place
// in both.
constexpr std::array<std::string_view, 4> kGenderNames = {"Common", "Feminine", "Masculine", "Neuter"};
constexpr std::array<std::string_view, 3> kArticleNames = {"Definite", "Indefinite", "Construct"};
constexpr std::array<std::string_view, 8> kCaseNames = {"Accusative", "Nominative",   "Genitive", "Dative",
                                                        "Instrumental", "Vocative", "Locative", "Prepositional"};
constexpr std::array<std::string_view, 4> kPluralNames = {"Singular", "Two", "Few", "Plural"};

// E appears in no parameter, so the caller must name it; N is deduced from the table.
template <class E, std::size_t N>
std::optional<E> FromText(const std::array<std::string_view, N>& texts, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    // "masc" sits at index 2 and gives 3, Gender::Masculine.
    if (texts[i] == text) return static_cast<E>(i + 1);
  }
  return std::nullopt;
}

template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
  // Signed on purpose: the "not set" value 0 becomes -1 and fails the range test instead of
  // wrapping to a huge index.
  const auto index = static_cast<int>(value) - 1;
  return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : std::string_view();
}

}  // namespace

std::optional<Gender> LocaleEnums::GenderFromString(std::string_view text) { return FromText<Gender>(kGenderTexts, text); }
std::optional<Article> LocaleEnums::ArticleFromString(std::string_view text) {
  return FromText<Article>(kArticleTexts, text);
}
std::optional<Case> LocaleEnums::CaseFromString(std::string_view text) { return FromText<Case>(kCaseTexts, text); }
std::optional<Plural> LocaleEnums::PluralFromString(std::string_view text) { return FromText<Plural>(kPluralTexts, text); }

std::string LocaleEnums::StringValue(Gender value) { return std::string(NameOf(kGenderTexts, value)); }
std::string LocaleEnums::StringValue(Article value) { return std::string(NameOf(kArticleTexts, value)); }
std::string LocaleEnums::StringValue(Case value) { return std::string(NameOf(kCaseTexts, value)); }
std::string LocaleEnums::StringValue(Plural value) { return std::string(NameOf(kPluralTexts, value)); }

}  // namespace Qalvi::Content::QLocalization

namespace QL = Qalvi::Content::QLocalization;

// The view points at a string literal, so it stays valid for the whole run.
std::string_view sys::EnumNames<QL::Gender>::Name(QL::Gender value) { return QL::NameOf(QL::kGenderNames, value); }
std::string_view sys::EnumNames<QL::Article>::Name(QL::Article value) { return QL::NameOf(QL::kArticleNames, value); }
std::string_view sys::EnumNames<QL::Case>::Name(QL::Case value) { return QL::NameOf(QL::kCaseNames, value); }
std::string_view sys::EnumNames<QL::Plural>::Name(QL::Plural value) { return QL::NameOf(QL::kPluralNames, value); }
