/*
 * Pins down what a Regex does with UTF-8 text, from compiling a pattern to matching and replacing.
 * The pattern and its options go into the constructor, which throws on a malformed pattern; Match
 * then searches from a byte offset, and its result carries the matched text, its place and its
 * named groups. Replace works through the matches and fills group references into the replacement.
 * The tests share no state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Base/Exception.h"
#include "Engine/Text/Regex.h"

namespace stavo {
namespace {

TEST(Regex, MatchesInTheClassLibraryDialect) {
  struct Case {
    std::string pattern;
    RegexOptions options;
    std::string input;
    std::optional<std::string> expected;  // the matched text, nullopt for no match
  };
  const Case cases[] = {
      // Alternatives in order, folded case in any script, anchored at the start.
      {"^(der |die |das )", RegexOptions::IgnoreCase, "DER Baum", "DER "},
      {"^(der |die |das )", RegexOptions::None, "DER Baum", std::nullopt},
      {"^(l'|la )", RegexOptions::IgnoreCase, "L'acqua", "L'"},
      {"^(él )", RegexOptions::IgnoreCase, "ÉL libro", "ÉL "},
      {"^(ein )", RegexOptions::IgnoreCase, "einer Baum", std::nullopt},
      // \s and \S know Unicode white space: a no-break space and an ideographic space are blanks.
      {"\\S", RegexOptions::None, "\u00a0\u3000\t été", "é"},
      {"^\\s+|\\s+$", RegexOptions::None, "\u2003x ", "\u2003"},
  };
  for (const auto& c : cases) {
    const RegexMatch match = Regex(c.pattern, c.options).Match(c.input);
    EXPECT_EQ(match.Success(), c.expected.has_value()) << c.pattern << " on " << c.input;
    // A failed match is checked through Success alone; text is compared only where some is
    // expected.
    if (c.expected) {
      EXPECT_EQ(match.Value(), *c.expected) << c.pattern << " on " << c.input;
    }
  }
}

TEST(Regex, NamedGroupsAndPositionsAreInBytesOfTheUtf8Text) {
  const Regex firstLetter("(?<firstLetter>\\S)");
  const RegexMatch match = firstLetter.Match("  \u00e0 la");
  ASSERT_TRUE(match.Success());
  EXPECT_EQ(match.Index(), 2u);
  EXPECT_EQ(match.Length(), 2u);  // à takes two bytes
  EXPECT_EQ(match.Group("firstLetter"), "\u00e0");
  EXPECT_EQ(match.Group("noSuchGroup"), std::nullopt);

  // The second search starts at byte 2 + 2 = 4, the space after the à, and finds the l at 5: the
  // index still counts from the start of the text, not from where the search began.
  const RegexMatch later = firstLetter.Match("  \u00e0 la", match.Index() + match.Length());
  EXPECT_EQ(later.Index(), 5u);
  EXPECT_EQ(later.Value(), "l");

  const RegexMatch optional = Regex("a(?<tail>b)?").Match("ac");
  ASSERT_TRUE(optional.Success());
  EXPECT_EQ(optional.Group("tail"), std::nullopt) << "a group the match skipped captured nothing";

  EXPECT_FALSE(firstLetter.Match(" \t").Success());
  EXPECT_FALSE(firstLetter.Match("abc", 99).Success()) << "a start beyond the text finds nothing";
}

TEST(Regex, ReplacesEveryMatchWithGroupReferences) {
  EXPECT_EQ(Regex("^\\s+|\\s+$").Replace("\u00a0 two words \n", ""), "two words");
  EXPECT_EQ(Regex("(?<word>\\w+)@").Replace("año@ día@", "[${word}]"), "[año] [día]");
  EXPECT_EQ(Regex("x").Replace("", "y"), "");
}

TEST(Regex, AMalformedPatternIsAnArgumentError) {
  for (const std::string pattern : {"(unclosed", "[z-a]", "(?<>x)"}) {
    try {
      Regex regex(pattern);
      // Reached only when the constructor accepts the pattern; an exception of another type leaves
      // the try block and fails the test too.
      ADD_FAILURE() << pattern << " compiled";
    } catch (const sys::ArgumentException& error) {
      EXPECT_NE(std::string(error.what()).find(pattern), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace stavo
