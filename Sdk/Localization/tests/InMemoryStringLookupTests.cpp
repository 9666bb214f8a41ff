/*
 * Checks the in-memory lookup through real serialized packages: a builder describes the texts, the
 * fixture serializes and merges them, and queries then run against what is held. Variations are
 * chosen by comparing requested attribute words with stored ones; the lowest distance wins, and
 * one rejected word rules its variation out. googletest builds a new fixture for each test, so
 * loads add up within a test but do not reach the next one. The last test covers loads that fail
 * and what the lookup still answers afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Sdk/Core/FileSystem/IOExceptions.h"
#include "Sdk/Localization/Lookup/InMemoryStringLookup.h"
#include "Sdk/Localization/Serialization/StringBinarySerializer.h"
#include "Sdk/Localization/Testing/LocPackageBuilder.h"
#include "Sdk/Localization/tests/LocalizationTestSupport.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Core::Util::DeserializationError;
using Testing::LocPackageBuilder;
using Testing::VariationSpec;
using Testing::Word;

using Request = std::vector<LocStringAttributes>;

class InMemoryStringLookupTest : public ::testing::Test {
 protected:
  // Goes through the serialized bytes, so the reader is exercised along with the lookup.
  // ASSERT_TRUE needs a void function and leaves only this helper, not the test that called it.
  // Calling Load again merges into what is already held.
  void Load(const LocPackageBuilder& builder) {
    std::istringstream stream(builder.Serialize());
    const auto loaded = lookup_.Merge(&stream);
    ASSERT_TRUE(loaded.IsSuccessful()) << loaded.ToString();
  }

  // Takes the request by value because GetBestVariation may write cases into it. Tests that check
  // the cases handed back call the lookup directly with a request of their own.
  std::optional<std::string> Best(const std::string& key, Request request, bool ignoreCase = false) {
    return lookup_.GetBestVariation("Main", key, ignoreCase, request);
  }

  InMemoryStringLookup lookup_{std::make_shared<StringBinarySerializer>()};
};

VariationSpec Variation(Request attributes, std::string text) { return {std::move(attributes), std::move(text)}; }

// These strings are not marked as objects, so their base text does not compete on distance; it is
// the answer when no variation matches.
TEST_F(InMemoryStringLookupTest, PicksTheVariationOfLeastDistanceTheEarlierOnTies) {
  LocPackageBuilder builder;
  builder
      .Add("Main", "file",
           {.text = "file",
            .variations = std::vector{Variation({Word{.plural = Plural::Plural}}, "files"),
                                      Variation({Word{.plural = Plural::Few}}, "few files")}})
      .Add("Main", "plural only", {.text = "base", .variations = std::vector{Variation({Word{.plural = Plural::Plural}}, "many")}})
      .Add("Main", "Haus",
           {.text = "Haus",
            .variations = std::vector{Variation({Word{.article = Article::Definite}}, "dem Haus?"),
                                      Variation({Word{.article = Article::Definite, .grammaticalCase = Case::Accusative}}, "das Haus"),
                                      Variation({Word{.article = Article::Definite, .grammaticalCase = Case::Dative}}, "dem Hause")}})
      .Add("Main", "case fallback",
           {.text = "base",
            .variations = std::vector{Variation({Word{.article = Article::Definite}}, "no case"),
                                      Variation({Word{.article = Article::Definite, .grammaticalCase = Case::Accusative}}, "accusative")}})
      .Add("Main", "nominative",
           {.text = "base",
            .variations = std::vector{Variation({Word{.grammaticalCase = Case::Genitive}}, "genitive"),
                                      Variation({Word{.grammaticalCase = Case::Nominative}}, "nominative")}})
      .Add("Main", "no variations", {.text = "plain"});
  Load(builder);

  // For "Haus" the Definite Dative request scores 34 on the first variation (no case), is rejected
  // by the Accusative one and scores 0 on the last, so "dem Hause" wins although it comes last.
  // For "nominative" the empty request rejects Genitive and accepts Nominative at 34, which is
  // enough to beat the base text.
  const struct {
    const char* key;
    Request request;
    const char* text;
  } cases[] = {
      {"file", {Word{.plural = Plural::Few}}, "few files"},             // 0 beats 36
      {"plural only", {Word{.plural = Plural::Few}}, "many"},           // the fallback is taken
      {"plural only", {Word{.plural = Plural::Singular}}, "base"},      // rejected: the base text
      {"Haus", {Word{.article = Article::Definite, .grammaticalCase = Case::Dative}}, "dem Hause"},
      {"case fallback", {Word{.article = Article::Definite, .grammaticalCase = Case::Dative}}, "no case"},  // 34
      {"nominative", {Word{}}, "nominative"},
      {"file", {Word{}, Word{}}, "file"},  // no variation has two entries
      {"no variations", {Word{.plural = Plural::Plural}}, "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(Best(c.key, c.request), c.text) << c.key;

  // Without a request the base text is returned, while an unknown key or bundle gives nullopt, so
  // callers can tell a plain text from a missing one.
  EXPECT_EQ(lookup_.GetBestVariation("Main", "file", false, std::nullopt), "file");
  EXPECT_EQ(Best("missing", {Word{}}), std::nullopt);
  EXPECT_EQ(lookup_.GetBestVariation("Other", "file", false, std::nullopt), std::nullopt);
}

// A word's text is remembered for the words chosen lately: asked again, among more words than it
// remembers, or after a load that replaced the word, it is the text GetBestVariation chooses.
TEST_F(InMemoryStringLookupTest, AWordsTextIsTheBestVariationAskedAgainOrAfterALoad) {
  // Both loads use the same key and base text and differ only in the variation texts, so a text
  // remembered from the first load would show up in the second round.
  const auto fileOf = [](const char* plural, const char* few) {
    LocPackageBuilder builder;
    builder.Add("Main", "file",
                {.text = "file",
                 .variations = std::vector{Variation({Word{.plural = Plural::Plural}}, plural),
                                           Variation({Word{.plural = Plural::Few}}, few)}});
    return builder;
  };
  // Three distinct words, with repeats both straight after each other and after other words have
  // come between, so remembered and newly chosen answers both occur.
  const LocStringAttributes words[] = {Word{.plural = Plural::Plural}, Word{.plural = Plural::Few}, Word{},
                                       Word{.plural = Plural::Plural}, Word{}, Word{}};
  for (const auto& [plural, few] : {std::pair{"files", "few files"}, std::pair{"documents", "few documents"}}) {
    Load(fileOf(plural, few));
    // Fetched anew after each load, because the merge replaces the string under this key and
    // BestWordText must be given the current one.
    const LocString* const file = lookup_.FindString("Main", "file");
    ASSERT_NE(file, nullptr);
    for (const LocStringAttributes word : words) {
      EXPECT_EQ(lookup_.BestWordText(*file, word), Best("file", {word})) << plural << " " << word.ToStringVerbose();
    }
  }
}

// Marking a string as an object lets its base text compete with the variations as if it carried
// Indefinite and Singular.
TEST_F(InMemoryStringLookupTest, AnObjectStringsBaseTextIsTheIndefiniteSingular) {
  LocStringAttributes object;
  object.IsObject(true);
  LocPackageBuilder builder;
  builder.Add("Main", "sword",
              {.text = "a sword",
               .attributes = object,
               .variations = std::vector{Variation({Word{.article = Article::Indefinite, .plural = Plural::Plural}}, "swords"),
                                         Variation({Word{.plural = Plural::Singular}}, "sword")}});
  Load(builder);

  // The base text matches exactly at 0. "swords" is rejected, as Plural does not serve a Singular
  // request, and "sword" matches only by falling back on the article.
  EXPECT_EQ(Best("sword", {Word{.article = Article::Indefinite, .plural = Plural::Singular}}), "a sword");
  // The base text is rejected; the only match wins at the distance of a fallback.
  EXPECT_EQ(Best("sword", {Word{.article = Article::Definite, .plural = Plural::Singular}}), "sword");
  // With cases ignored, the base text's (absent) case is handed back.
  Request request{Word{.article = Article::Indefinite, .grammaticalCase = Case::Dative, .plural = Plural::Singular}};
  // The Dative in the request would count against the base text if cases were compared; ignoring
  // them leaves an exact match. The request is passed directly so that the case written back can
  // be read.
  EXPECT_EQ(lookup_.GetBestVariation("Main", "sword", true, request), "a sword");
  EXPECT_EQ(request[0].Case(), std::nullopt);
}

// With cases ignored, the case is an output: the winning variation's case for each slot overwrites
// the one in the request, and the other fields stay.
TEST_F(InMemoryStringLookupTest, AMessageHandsTheChosenVariationsCasesToItsSlots) {
  LocPackageBuilder builder;
  builder.Add("Main", "give",
              {.text = "{0} gives {1}",
               .variations = std::vector{
                   Variation({Word{.grammaticalCase = Case::Nominative}, Word{.grammaticalCase = Case::Dative}}, "first"),
                   Variation({Word{.grammaticalCase = Case::Genitive}, Word{.grammaticalCase = Case::Accusative}}, "second"),
                   Variation({Word{.plural = Plural::Plural}, Word{}}, "plural")}});
  Load(builder);

  Request request{Word{.plural = Plural::Singular}, Word{}};
  // "first" and "second" both score 36, since slot 0 asks for Singular and they name no plural,
  // while slot 1 adds nothing. "plural" is rejected by its Plural in slot 0.
  EXPECT_EQ(lookup_.GetBestVariation("Main", "give", true, request), "first");  // ties keep the earlier
  EXPECT_EQ(request[0].Case(), Case::Nominative);
  EXPECT_EQ(request[1].Case(), Case::Dative);
  EXPECT_EQ(request[0].Plural(), Plural::Singular);

  // "plural" now matches both slots at 0, against 36 for the other two. It has no case in slot 1,
  // so the requested Genitive is cleared rather than kept.
  Request counted{Word{.plural = Plural::Plural}, Word{.grammaticalCase = Case::Genitive}};
  EXPECT_EQ(lookup_.GetBestVariation("Main", "give", true, counted), "plural");
  EXPECT_EQ(counted[1].Case(), std::nullopt);
  // Without ignoring cases, the request stays as it was.
  Request kept{Word{}, Word{.grammaticalCase = Case::Accusative}};
  // No variation fits: Dative and an absent plural rule out "first" and "plural" in turn, and
  // "second" fails on its Genitive in slot 0. The base text comes back.
  EXPECT_EQ(lookup_.GetBestVariation("Main", "give", false, kept), "{0} gives {1}");
  EXPECT_EQ(kept[1].Case(), Case::Accusative);
}

TEST_F(InMemoryStringLookupTest, LookupsFindNothingUntilLoadedAndAFailedLoadKeepsWhatWasHeld) {
  EXPECT_FALSE(lookup_.Exists("Main", "a"));
  EXPECT_EQ(lookup_.GetString("Main", "a"), std::nullopt);
  // A missing string yields the empty attribute word here, not nullopt as GetString does.
  EXPECT_EQ(lookup_.GetStringAttributes("Main", "a").Value(), 0);
  EXPECT_TRUE(lookup_.GetBundles().empty());

  sys::OrderedMap<std::string, std::int32_t> named;
  named.Set("who", 0);
  LocPackageBuilder first;
  first.Add("Main", "a", {.text = "first a", .attributes = Word{.gender = Gender::Neuter},
                          .replacementAttributes = Request{Word{.grammaticalCase = Case::Dative}}, .namedParameters = named})
      .Add("Shop", "b", {.text = "b"});
  Load(first);
  LocPackageBuilder second;
  second.Add("Main", "a", {.text = "second a"}).Add("Extra", "c", {.text = "c"});

  // Cutting two bytes off the end makes the read fail late, after most of the package has been
  // read. The damaged package also holds "a", so a partly applied merge would be visible as
  // "second a".
  std::string damaged = second.Serialize();
  damaged.resize(damaged.size() - 2);
  std::istringstream cut(damaged);
  EXPECT_THROW(lookup_.Merge(&cut), Core::Util::EndOfStreamException);
  // Failures arrive in two ways: a stream that ends early throws, while an unexpected version byte
  // comes back as an unsuccessful result.
  std::istringstream wrongVersion("\x02");
  const auto refused = lookup_.Merge(&wrongVersion);
  ASSERT_FALSE(refused.IsSuccessful());
  EXPECT_EQ(refused.ErrorValue(), DeserializationError::WrongVersion);
  EXPECT_EQ(refused.ErrorInfo()->Message(), "Expected locale version 1, found 2");
  EXPECT_EQ(lookup_.GetString("Main", "a"), "first a");
  EXPECT_EQ(lookup_.GetStringAttributes("Main", "a").Gender(), Gender::Neuter);
  EXPECT_EQ(lookup_.GetReplacementAttributes("Main", "a", 0), LocStringAttributes(Word{.grammaticalCase = Case::Dative}));
  // Only slot 0 was given attributes, so an index past the list is nullopt rather than an error.
  EXPECT_EQ(lookup_.GetReplacementAttributes("Main", "a", 1), std::nullopt);
  EXPECT_EQ(lookup_.GetNamedReplacements("Main", "a")->Find("who") != nullptr, true);
  EXPECT_EQ(lookup_.GetNamedReplacements("Shop", "b"), std::nullopt);

  // The same package, undamaged, now replaces "a", leaves "Shop" alone and adds "Extra" behind the
  // bundles already held.
  Load(second);
  EXPECT_EQ(lookup_.GetString("Main", "a"), "second a");
  EXPECT_EQ(lookup_.GetString("Shop", "b"), "b");
  EXPECT_EQ(lookup_.GetBundles(), (std::vector<std::string>{"Main", "Shop", "Extra"}));
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
