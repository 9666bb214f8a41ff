/*
 * Checks how a word such as a preposition merges with the article at the start of the words
 * inserted after it. The language functions of Conjugators are tested first, from both texts to
 * the joined result. The plugin tests then take the two steps apart: GetConjunction finds the
 * article, Conjugate looks up the form for article and antecedent. An empty optional from either
 * step means that there is nothing to contract.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Localization/Grammar/Conjugators.h"
#include "Sdk/Localization/Grammar/FrenchConjugatorPlugin.h"
#include "Sdk/Localization/Grammar/Rules.h"
#include "Sdk/Localization/Grammar/SimpleConjugatorPlugin.h"

namespace Qalvi::Content::QLocalization {
namespace {

using ::Qalvi::Core::QLogger::testing::LogCapture;

// A contraction takes the place of both the antecedent and the article: "zu" and "der Baum" lose
// "der" and give "zum Baum". The space flag decides only how an uncontracted pair is joined;
// "dell'acqua" gets no space although the flag is set.
TEST(Conjugators, ContractPrepositionAndArticleInEachLanguage) {
  struct Case {
    Conjugator conjugator;
    std::string antecedent;
    std::string replacement;
    bool useSpace;
    std::string expected;
  };
  const Case cases[] = {
      // The contraction comes out in lower case; without one, the words are joined as given.
      {Conjugators::De, "Zu", "der Baum", true, "zum Baum"},
      {Conjugators::De, "zu", "dem Baum", true, "zum Baum"},  // the dative contracts too
      {Conjugators::De, "Zu", "ein Baum", true, "Zu ein Baum"},
      {Conjugators::De, "Zu", "ein Baum", false, "Zuein Baum"},
      {Conjugators::De, "in", "Das Haus", true, "ins Haus"},
      {Conjugators::De, "mit", "der Frau", true, "mit der Frau"},
      {Conjugators::De, "zu", "derBaum", true, "zu derBaum"},  // an article is a whole word
      // An apostrophe binds the form to the next word.
      {Conjugators::It, "di", "l'acqua", true, "dell'acqua"},
      {Conjugators::It, "in", "la casa", true, "nella casa"},
      {Conjugators::It, "su", "gli alberi", true, "sugli alberi"},
      {Conjugators::Es, "de", "El libro", true, "del libro"},
      {Conjugators::Es, "con", "el libro", true, "con el libro"},
      {Conjugators::Pt, "em", "a casa", true, "na casa"},
      {Conjugators::Pt, "a", "as meninas", true, "às meninas"},
      // French picks the form by the first letter of what follows the article.
      {Conjugators::Fr, "de", "des amis", true, "d'amis"},
      {Conjugators::Fr, "de", "des chats", true, "de chats"},
      {Conjugators::Fr, "de", "des Écoles", true, "d'Écoles"},
      {Conjugators::Fr, "de", "le chat", true, "du chat"},
      {Conjugators::Fr, "à", "les enfants", true, "aux enfants"},
      {Conjugators::Fr, "de", "une amie", true, "d'une amie"},
      {Conjugators::Fr, "pour", "le chat", true, "pour le chat"},
  };
  // The pair is printed on failure because all rows share one source line.
  for (const auto& c : cases) {
    EXPECT_EQ(c.conjugator(c.antecedent, c.replacement, c.useSpace), c.expected) << c.antecedent << " + " << c.replacement;
  }
}

// The text is still joined by the space flag: "zu " keeps the space with true, "de" has none with
// false.
TEST(Conjugators, AMissingReplacementIsLoggedAndLeavesTheAntecedent) {
  // Must exist before the calls whose lines it is to capture.
  LogCapture log;
  EXPECT_EQ(Conjugators::De("zu", std::nullopt, true), "zu ");
  EXPECT_EQ(Conjugators::Fr("de", std::nullopt, false), "de");
  const auto lines = log.Lines();
  // An assertion that ends the test, as the lines are indexed below.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, Core::QLogger::LogLevel::Warn);
  EXPECT_EQ(lines[0].category, "Qalvi.Content.QLocalization.Conjugators");
  EXPECT_EQ(lines[0].message, "Replacement is null. antecedent: zu; culture: de-DE");
  EXPECT_EQ(lines[1].message, "Replacement is null. antecedent: de; culture: fr-FR");
}

// "la" stands before "las" in the table, yet "las casas" gives "las ", because an article without
// an apostrophe must be followed by a space. The article comes back in the input's spelling with
// that space: "LA casa" gives "LA ".
TEST(Conjugators, ThePluginsFindArticlesInTableOrderIgnoringCase) {
  ConjugationTable table;
  table.Add("l'", {{"di", "dell'"}});
  table.Add("la", {{"di", "della"}});
  table.Add("las", {{"di", "dellas"}});
  // The table is moved into the plugin and must not be used after this.
  const SimpleConjugatorPlugin plugin(std::move(table));
  EXPECT_EQ(plugin.GetConjunction("L'acqua"), "L'");
  EXPECT_EQ(plugin.GetConjunction("LA casa"), "LA ");
  EXPECT_EQ(plugin.GetConjunction("las casas"), "las ");
  EXPECT_EQ(plugin.GetConjunction("il libro"), std::nullopt);
  EXPECT_EQ(plugin.GetConjunction(" la casa"), std::nullopt) << "only at the start";
  // The article is passed without its space, and the following text makes no difference to this
  // plugin.
  EXPECT_EQ(plugin.Conjugate("la", "di", "ignored"), "della");
  EXPECT_EQ(plugin.Conjugate("la", "su", "casa"), std::nullopt);
  EXPECT_EQ(plugin.Conjugate("il", "di", "libro"), std::nullopt);

  // Here the following text decides: a vowel gives "d'", and with nothing to look at the full "de"
  // stays.
  const FrenchConjugatorPlugin french;
  // In UTF-8 the accented letter takes two bytes, so a test of one byte would not recognize it.
  EXPECT_EQ(french.Conjugate("des", "de", "  \u00e9l\u00e8ves"), "d'") << "the first letter after white space";
  EXPECT_EQ(french.Conjugate("des", "de", ""), "de");
  EXPECT_EQ(french.Conjugate("des", "pour", "amis"), std::nullopt);
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
