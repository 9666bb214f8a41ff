/*
 * Checks the attribute word that packs grammatical fields and marks into one integer: its text
 * forms, merging, enum names and the matching on which variation choice rests. Matching takes a
 * requested word and a stored candidate, rejects contradictions and adds up a distance for each
 * field where the candidate is merely a fallback. The tests pin exact numbers, so changing the
 * packing or the weights shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "Sdk/Localization/Attributes/LocStringAttributes.h"
#include "Sdk/Localization/Attributes/LocaleEnums.h"
#include "Sdk/Localization/tests/LocalizationTestSupport.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Testing::Word;

TEST(LocStringAttributes, FieldsPackIntoTheWordAndPrintInBothTextForms) {
  const LocStringAttributes word =
      Word{.gender = Gender::Feminine, .article = Article::Definite, .grammaticalCase = Case::Dative, .plural = Plural::Singular};
  EXPECT_EQ(word.Value(), 650);
  // ToString leaves out the ignored character, so its three characters are not input for the
  // constructor: the same "Q41" read back below is too short and gives the empty word.
  EXPECT_EQ(word.ToString(), "Q41");
  // A space follows each name, the last one included.
  EXPECT_EQ(word.ToStringVerbose(), "Definite Dative Singular Feminine ");
  EXPECT_EQ(LocStringAttributes().ToString(), "000");
  EXPECT_EQ(LocStringAttributes().ToStringVerbose(), "");

  // The encoded form has an ignored third character; a text too short is the empty word.
  EXPECT_EQ(LocStringAttributes(std::string("xxQ4?1"), 2), word);
  EXPECT_EQ(LocStringAttributes(std::string("Q41"), 0), LocStringAttributes());
  EXPECT_EQ(LocStringAttributes(std::nullopt, 0), LocStringAttributes());

  // Setting a mark and clearing a field touch only their own bits: the gender is still there
  // afterwards, and clearing with nullopt makes the field absent.
  LocStringAttributes changed = word;
  changed.IsSilent(true);
  changed.Plural(std::nullopt);
  EXPECT_EQ(changed.Value(), (650 & ~LocStringAttributes::pluralMask) | LocStringAttributes::silentMask);
  EXPECT_EQ(changed.Gender(), Gender::Feminine);
  EXPECT_EQ(changed.Plural(), std::nullopt);
  EXPECT_NE(changed, word);
  EXPECT_EQ(std::hash<LocStringAttributes>()(word), 650u);
}

// Fields and marks merge differently. A field set in the argument replaces the current one, an
// absent field leaves it alone, and marks accumulate.
TEST(LocStringAttributes, MergeReplacesSetFieldsAndAddsMarksOnly) {
  LocStringAttributes word = Word{.gender = Gender::Masculine, .grammaticalCase = Case::Genitive};
  LocStringAttributes possessive;
  possessive.IsPossessive(true);
  word.Merge(possessive);
  EXPECT_TRUE(word.IsPossessive());
  EXPECT_EQ(word.Gender(), Gender::Masculine);
  EXPECT_EQ(word.Case(), Case::Genitive);

  LocStringAttributes other = Word{.article = Article::Definite, .grammaticalCase = Case::Dative};
  other.IsName(true);
  // Dative replaces Genitive, and Definite fills an article that was absent.
  word.Merge(other);
  EXPECT_EQ(word.Case(), Case::Dative);
  EXPECT_EQ(word.Article(), Article::Definite);
  EXPECT_TRUE(word.IsName());
  EXPECT_TRUE(word.IsPossessive());  // marks are never removed
  // Merging nullopt changes nothing.
  word.Merge(std::nullopt);
  EXPECT_EQ(word.Case(), Case::Dative);

  LocStringAttributes indexed(1 << LocStringAttributes::indexShift);
  LocStringAttributes plain;
  plain.Merge(indexed);
  EXPECT_EQ(plain.Value(), 0);  // the index is not carried over
}

TEST(LocaleEnums, NamesMatchExactlyInBothDirections) {
  EXPECT_EQ(LocaleEnums::GenderFromString("fem"), Gender::Feminine);
  EXPECT_EQ(LocaleEnums::ArticleFromString("construct"), Article::Construct);
  EXPECT_EQ(LocaleEnums::CaseFromString("prepositional"), Case::Prepositional);
  EXPECT_EQ(LocaleEnums::PluralFromString("few"), Plural::Few);
  // Case, longer spellings and surrounding spaces all count, so each near miss gives nullopt.
  for (const char* unknown : {"Fem", "feminine", " fem", ""}) EXPECT_EQ(LocaleEnums::GenderFromString(unknown), std::nullopt);
  EXPECT_EQ(LocaleEnums::CaseFromString("Dative"), std::nullopt);

  EXPECT_EQ(LocaleEnums::StringValue(Gender::Neuter), "neuter");
  EXPECT_EQ(LocaleEnums::StringValue(Case::Accusative), "accusative");
  EXPECT_EQ(LocaleEnums::StringValue(Plural::Two), "two");
  // A value outside the enumeration gives an empty name instead of failing.
  EXPECT_EQ(LocaleEnums::StringValue(static_cast<Article>(9)), "");
  EXPECT_EQ(LocaleEnums::StringValue(static_cast<Plural>(0)), "");
}

// Each fallback costs 32 plus a weight for its field: 2 for case (34), 4 for plural (36) and 16
// for the index (48). Gender and article together make up the remaining 9 of the 15 in the last
// row. All the weights add up to 31, less than 32, so within a word fewer fallbacks beat more, and
// the weights decide only between equal numbers of them.
TEST(LocStringAttributes, MatchingRejectsOrCountsEachFallback) {
  // The relation has a direction: Plural stands in for Few and Two, but not for Singular, and Few
  // does not stand in for Plural. A candidate that names something the request leaves open is
  // rejected, except for Nominative.
  const struct {
    const char* what;
    Word request;
    Word candidate;
    bool ignoreCase;
    bool matches;
    std::int32_t distance;
  } cases[] = {
      {"equal", {.plural = Plural::Few}, {.plural = Plural::Few}, false, true, 0},
      {"Plural for Few", {.plural = Plural::Few}, {.plural = Plural::Plural}, false, true, 36},
      {"Plural for Two", {.plural = Plural::Two}, {.plural = Plural::Plural}, false, true, 36},
      {"Plural for Singular", {.plural = Plural::Singular}, {.plural = Plural::Plural}, false, false, 0},
      {"Few for Plural", {.plural = Plural::Plural}, {.plural = Plural::Few}, false, false, 0},
      {"no case where Dative asked", {.article = Article::Definite, .grammaticalCase = Case::Dative}, {.article = Article::Definite}, false, true, 34},
      {"Accusative where Dative asked", {.article = Article::Definite, .grammaticalCase = Case::Dative}, {.article = Article::Definite, .grammaticalCase = Case::Accusative}, false, false, 0},
      {"case ignored", {.grammaticalCase = Case::Dative}, {.grammaticalCase = Case::Accusative}, true, true, 0},
      {"Nominative where none asked", {}, {.grammaticalCase = Case::Nominative}, false, true, 34},
      {"Genitive where none asked", {}, {.grammaticalCase = Case::Genitive}, false, false, 0},
      {"article where none asked", {}, {.article = Article::Definite}, false, false, 0},
      {"every fallback", {.gender = Gender::Feminine, .article = Article::Indefinite, .grammaticalCase = Case::Dative, .plural = Plural::Few}, {}, false, true, 4 * 32 + 15},
  };
  for (const auto& c : cases) {
    // Matches reports through this reference, so it starts at 0 for each row.
    std::int32_t distance = 0;
    EXPECT_EQ(LocStringAttributes(c.request).Matches(c.candidate, c.ignoreCase, distance), c.matches) << c.what;
    // The distance is compared only after a match; the 0 in rejected rows is a filler.
    if (c.matches) {
      EXPECT_EQ(distance, c.distance) << c.what;
    }
  }
  // The index takes part as the article does.
  const LocStringAttributes index1(1 << LocStringAttributes::indexShift);
  std::int32_t distance = 0;
  // An absent index serves as a fallback for index 1, whereas a different index, 2, is a
  // contradiction and is rejected.
  EXPECT_TRUE(index1.Matches(LocStringAttributes(), false, distance));
  EXPECT_EQ(distance, 48);
  EXPECT_FALSE(index1.Matches(LocStringAttributes(2 << LocStringAttributes::indexShift), false, distance));
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
