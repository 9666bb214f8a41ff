/*
 * Runs FastLocalizer from the bytes of a package to the finished text. The tests load a package
 * through LoadStringData, make tokens with CreateToken where words must agree, and pass them as
 * replacements to Translate. Some load more than once, since tokens and messages already filled
 * must follow the newest strings; a lookup that forgets earlier packages makes stale positions
 * show up. Placeholder filling and truncation are also called directly, and the last test checks
 * that failed loads change nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Localization/Localizer/FastLocalizer.h"
#include "Sdk/Localization/Lookup/InMemoryStringLookup.h"
#include "Sdk/Localization/Serialization/StringBinarySerializer.h"
#include "Sdk/Localization/Testing/LocalizationFixtures.h"
#include "Sdk/Localization/tests/TestBytes.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Core::QLogger::testing::LogCapture;
using Core::Util::LoadError;

// Each localizer gets a lookup of its own, so loads of one test cannot reach another. It holds no
// strings until LoadStringData is called; null settings stand for the defaults.
std::shared_ptr<FastLocalizer> MakeLocalizer(const std::string& code,
                                             std::shared_ptr<LocalizationSettings> settings = nullptr) {
  return std::make_shared<FastLocalizer>(
      std::make_shared<InMemoryStringLookup>(std::make_shared<StringBinarySerializer>()),
      std::make_shared<const Locale>(code), settings ? settings : std::make_shared<LocalizationSettings>());
}

// A localizer of the fixture package Main of `code`.
std::shared_ptr<FastLocalizer> MainLocalizer(const std::string& code,
                                             std::shared_ptr<LocalizationSettings> settings = nullptr) {
  auto localizer = MakeLocalizer(code, std::move(settings));
  // The stream ends with this function, so the localizer must have read what it needs from it by
  // the time LoadStringData returns.
  std::istringstream package(Testing::MainPackage(code).Serialize());
  // ASSERT_TRUE cannot be used here, because it returns without a value and this function has one
  // to return.
  EXPECT_TRUE(localizer->LoadStringData(&package).IsSuccessful());
  return localizer;
}

// Replacements hold sys::Object; the wrapped handle still refers to the caller's token, so a
// change to the token would be seen by the test.
sys::Object TokenOf(std::shared_ptr<LocalizerToken> token) { return sys::Object(std::move(token)); }

// The list is taken by value because Translate may empty a slot in the array it is given.
std::string Translate(FastLocalizer& localizer, const std::string& key, Replacements replacements) {
  return localizer.Translate("Main", key, &replacements).value_or("(none)");
}

// A placeholder is filled when its number, with or without spaces around it, is an index of the
// replacements: with x and y, "{ 1 }" gives y, while "{5}" stays as text. An unclosed brace is
// dropped but its spaces stay, so "a { b" becomes "a  b". A replacement at the very start gets a
// capital unless it is a single letter: "lower" gives "Lower", "l" stays. An empty object prints
// nothing.
TEST(FastLocalizer, FillsPlaceholdersByTheBraceRules) {
  // The two differ in culture, which decides the decimal sign: 2.5 prints as "2.5" in English and
  // "2,5" in German, and 12345.5 gets no group separator. They outlive the table, whose rows hold
  // plain pointers.
  const auto english = MainLocalizer("en_US");
  const auto german = MainLocalizer("de_DE");
  const struct {
    const FastLocalizer* localizer;
    std::string input;
    Replacements replacements;
    std::string expected;
  } cases[] = {
      {english.get(), "{0} apples", {3}, "3 apples"},
      {english.get(), "{0} apples", {}, "{0} apples"},
      {english.get(), "a { 1 } b", {"x", "y"}, "a y b"},
      {english.get(), "{5} and { name }", {"x", "y"}, "{5} and {name}"},
      {english.get(), "a { b", {"x"}, "a  b"},
      {english.get(), "{0} starts", {"lower"}, "Lower starts"},
      {english.get(), "{0} starts", {"l"}, "l starts"},
      {english.get(), "{0} starts", {"it"}, "It starts"},         // the culture's capital of i
      {english.get(), "{0} starts", {"\xC3\xBC" "ber"}, "\xC3\x9C" "ber starts"},
      {english.get(), "{5} to {0}", {"a", "b", "c", "d", "e", "six"}, "Six to a"},
      {english.get(), "later {0}", {"lower"}, "later lower"},
      {english.get(), "none: {0}.", {sys::Object()}, "none: ."},
      {english.get(), "Score: {0}", {2.5}, "Score: 2.5"},
      {german.get(), "Punkte: {0}", {2.5}, "Punkte: 2,5"},
      {german.get(), "Punkte: {0}", {12345.5}, "Punkte: 12345,5"},
  };
  for (const auto& c : cases) {
    // The rows are constant, so Substitute works on replacements it cannot change, unlike
    // Translate, which gets a writable array.
    EXPECT_EQ(c.localizer->Substitute(c.input, &c.replacements, "key", "Main"), c.expected) << c.input;
  }
}

// Without replacements a message keeps its placeholders visible. A missing message shows its key
// in brackets, and its replacements are ignored.
TEST(FastLocalizer, TranslatesMessagesAndShowsAMissingOneAsItsKey) {
  const auto localizer = MainLocalizer("en_US");
  EXPECT_EQ(Translate(*localizer, "greeting", {}), "Hello {0}!");
  EXPECT_EQ(Translate(*localizer, "greeting", {"Ann"}), "Hello Ann!");
  EXPECT_EQ(Translate(*localizer, "nope", {"Ann"}), "[nope]");

  // The settings are handed over at construction, so the other behavior needs a localizer of its
  // own.
  auto settings = std::make_shared<LocalizationSettings>();
  settings->MissingStringsReturnToken = false;
  EXPECT_EQ(Translate(*MainLocalizer("en_US", settings), "nope", {}), "(none)");
}

// A count of 1 is singular, 2.5 is plural, and no count at all is taken as singular.
TEST(FastLocalizer, CountsChooseTheNumberOfTokensAndMessages) {
  const auto localizer = MainLocalizer("en_US");
  EXPECT_TRUE(localizer->CreateToken("Main", "apple", 1.0)->IsSingular());
  EXPECT_EQ(localizer->CreateToken("Main", "apple", 2.5)->Attributes().Plural(), Plural::Plural);
  EXPECT_TRUE(localizer->CreateToken("Main", "apple", std::nullopt)->IsSingular());

  const struct {
    double count;
    std::string expected;
  } cases[] = {{1, "You have one message"}, {5, "You have many messages"}};
  for (const auto& c : cases) {
    // A named list instead of the Translate helper: the helper works on its own copy, and the
    // emptied slot could not be seen there. The token prints nothing in this message but picks its
    // variation, so a count of 5 gives "You have many messages".
    Replacements replacements{TokenOf(localizer->CreateToken("Main", "apple", c.count))};
    EXPECT_EQ(localizer->Translate("Main", "messages", &replacements), c.expected) << c.count;
    EXPECT_TRUE(replacements[0].IsNull()) << "the silent slot is emptied in the caller's array";
  }
  EXPECT_EQ(Translate(*localizer, "apples", {TokenOf(localizer->CreateToken("Main", "apple", 2))}), "Apples apples")
      << "the word takes the plural of its count, and a capital at the start";
}

// The tokens are made without any attributes; the slot of the message says which case or
// possessive form the word takes.
TEST(FastLocalizer, InsertedWordsAgreeWithTheirSlot) {
  const auto german = MainLocalizer("de_DE");
  EXPECT_EQ(Translate(*german, "go_to", {TokenOf(german->CreateToken("Main", "tree", std::nullopt))}), "Geh zum Baum")
      << "the slot takes the dative and zu contracts with dem";

  const auto english = MainLocalizer("en_US");
  // This token carries a literal value and not a bundle and key, so no package entry is needed for
  // the name.
  const auto anna = std::make_shared<LocalizerToken>(english->Locale(), "Anna");
  EXPECT_EQ(Translate(*english, "gift", {TokenOf(anna)}), "Anna's gift");
  // The same token goes in twice: if the first insertion had stored its result in the token, the
  // second would add the ending again.
  EXPECT_EQ(Translate(*english, "gift", {TokenOf(anna)}), "Anna's gift")
      << "each insertion forms the possessive from the token's own value";
  // The possessive belongs to the insertion; the token itself must stay usable in other messages.
  EXPECT_EQ(anna->Value(), "Anna");
  // A name that ends in s takes the apostrophe alone.
  EXPECT_EQ(Translate(*english, "gift", {TokenOf(std::make_shared<LocalizerToken>(english->Locale(), "James"))}),
            "James' gift");
}

// An unknown word does not make the message fail: its slot prints nothing and the text around it
// stays, hence the gap in "Hello !".
TEST(FastLocalizer, AMissingWordPrintsEmptyWithAWarning) {
  LogCapture log;
  const auto localizer = MainLocalizer("en_US");
  EXPECT_EQ(Translate(*localizer, "greeting", {TokenOf(localizer->CreateToken("Main", "nope", std::nullopt))}),
            "Hello !");
  // The warning names slot, input, key and bundle. Exactly one such line is required, while other
  // lines in the log do no harm.
  EXPECT_EQ(log.Containing("Replacement string is null for replacement i = 0; input = 'Hello {0}!'; "
                           "messageKey = 'greeting'; messageBundleName = 'Main'.")
                .size(),
            1u);
}

// The byte FF occurs in no well-formed UTF-8 text. It has to come out as U+FFFD, in UTF-8 the
// bytes EF BF BD, whether a replacement is filled in or the list is empty.
TEST(FastLocalizer, FilledMessagesReadIllFormedStoredBytesAsReplacementCharacters) {
  const auto localizer = MakeLocalizer("en_US");
  std::istringstream package(Testing::LocPackageBuilder().Add("Main", "broken", {.text = "{0} \xFF!"}).Serialize());
  ASSERT_TRUE(localizer->LoadStringData(&package).IsSuccessful());
  EXPECT_EQ(Translate(*localizer, "broken", {"Ann"}), "Ann \xEF\xBF\xBD!");
  EXPECT_EQ(Translate(*localizer, "broken", {}), "{0} \xEF\xBF\xBD!");
}

// A token finds its word when it is inserted, not when it is made: apple is created from the first
// package but prints "quince" after the second one.
TEST(FastLocalizer, ATokenMadeBeforeALoadReadsTheWordsOfThatLoad) {
  const auto localizer = MainLocalizer("en_US");
  const auto apple = localizer->CreateToken("Main", "apple", std::nullopt);
  const auto pear = localizer->CreateToken("Main", "pear", std::nullopt);
  // Holds no greeting, so the messages below also show that a load adds to the strings already
  // there and replaces only the keys it brings.
  std::istringstream later(
      Testing::LocPackageBuilder().Add("Main", "apple", {.text = "quince"}).Add("Main", "pear", {.text = "pear"}).Serialize());
  ASSERT_TRUE(localizer->LoadStringData(&later).IsSuccessful());
  EXPECT_EQ(Translate(*localizer, "greeting", {TokenOf(apple)}), "Hello quince!");
  EXPECT_EQ(Translate(*localizer, "greeting", {TokenOf(pear)}), "Hello pear!");
}

// The strings of the package loaded last alone: a load puts its texts at the offsets the texts of the
// one before had.
class LastPackageLookup final : public IStringLookup {
 public:
  // Questions are passed on to the current strings_, which is never null: it starts as an empty
  // lookup and is replaced only by a loaded one.
  LocStringAttributes GetStringAttributes(const std::string& bundle, const std::string& key) const override {
    return strings_->GetStringAttributes(bundle, key);
  }
  std::optional<LocStringAttributes> GetReplacementAttributes(const std::string& bundle, const std::string& key,
                                                              std::int32_t index) const override {
    return strings_->GetReplacementAttributes(bundle, key, index);
  }
  bool Exists(const std::string& bundle, const std::string& key) const override { return strings_->Exists(bundle, key); }
  std::optional<std::string> GetString(const std::string& bundle, const std::string& key) const override {
    return strings_->GetString(bundle, key);
  }
  std::optional<sys::OrderedMap<std::string, std::int32_t>> GetNamedReplacements(const std::string& bundle,
                                                                                const std::string& key) const override {
    return strings_->GetNamedReplacements(bundle, key);
  }
  std::optional<std::string> GetBestVariation(const std::string& bundle, const std::string& key, bool ignoreCase,
                                              std::optional<std::span<LocStringAttributes>> attributes) const override {
    return strings_->GetBestVariation(bundle, key, ignoreCase, attributes);
  }
  // The pointer, like the view from StoredText, should be used only until the next successful
  // Merge, which destroys the lookup that gave it.
  const LocString* FindString(const std::string& bundle, const std::string& key) const override {
    return strings_->FindString(bundle, key);
  }
  std::string_view StoredText(std::int32_t offset) const override { return strings_->StoredText(offset); }
  Core::Util::Result<Core::Util::DeserializationError> Merge(std::istream* stream) override {
    // Counted before the outcome is known, so a failed load also moves the generation on while the
    // texts stay the same.
    ++generation_;
    // Reads into a new lookup instead of merging into the old one, so after a failure the
    // half-read one is dropped and the old strings still answer.
    auto loaded = std::make_unique<InMemoryStringLookup>(std::make_shared<StringBinarySerializer>());
    auto result = loaded->Merge(stream);
    if (result.IsSuccessful()) strings_ = std::move(loaded);
    return result;
  }
  std::uint64_t Generation() const override { return generation_; }
  std::vector<std::string> GetBundles() const override { return strings_->GetBundles(); }

 private:
  std::unique_ptr<InMemoryStringLookup> strings_ =
      std::make_unique<InMemoryStringLookup>(std::make_shared<StringBinarySerializer>());
  // Grows by one with each Merge; a caller that remembers the value can tell that what it kept may
  // be out of date.
  std::uint64_t generation_ = 0;
};

// One key gets a new text five times, with its placeholders at other places or in another order.
// Positions remembered from the text before would cut the new one wrongly: "{1} then {0}!" must
// give "Bob then ann!", where the capital goes to the value that now stands first. In "{ 1} then
// {x}" the name has no value and stays.
TEST(FastLocalizer, AMessageFilledBeforeALoadIsFilledByItsNewPlaceholdersAfterIt) {
  const auto lookup = std::make_shared<LastPackageLookup>();
  // Built directly, because MakeLocalizer would put the merging lookup underneath.
  FastLocalizer localizer(lookup, std::make_shared<const Locale>("en_US"), std::make_shared<LocalizationSettings>());
  const std::string texts[] = {"{0} then {1}.", "{1} then {0}!", "{0} then {0}?", "{ 1} then {x}", "{0} then { 1"};
  const std::string expected[] = {"Ann then bob.", "Bob then ann!", "Ann then ann?", "Bob then {x}", "Ann then  1"};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    std::istringstream package(Testing::LocPackageBuilder().Add("Main", "pair", {.text = texts[i]}).Serialize());
    ASSERT_TRUE(localizer.LoadStringData(&package).IsSuccessful());
    EXPECT_EQ(Translate(localizer, "pair", {"ann", "bob"}), expected[i]) << texts[i];
    // The repeat is meant: the first call after a load meets a new text, the second one fills a
    // message that was filled before, and both must agree.
    EXPECT_EQ(Translate(localizer, "pair", {"ann", "bob"}), expected[i]) << texts[i];
  }
  // A failed load changes no text; the message fills as before.
  std::istringstream broken(Testing::Bytes("02 00 00"));
  ASSERT_FALSE(localizer.LoadStringData(&broken).IsSuccessful());
  // The generation has moved on although the text has not, so the localizer must come to the same
  // result again: the last row's "Ann then  1".
  EXPECT_EQ(Translate(localizer, "pair", {"ann", "bob"}), expected[std::size(texts) - 1]);
}

// Parameter names replace the numbers where the message has them; "greeting" has none and keeps
// "{0}". A missing key gives an empty optional here, not the bracketed key of Translate.
TEST(FastLocalizer, GivesTheStoredTextWithParameterNames) {
  const auto localizer = MainLocalizer("en_US");
  EXPECT_EQ(localizer->GetOriginalString("Main", "gave"), "{giver} gave {receiver} a gift");
  EXPECT_EQ(localizer->GetOriginalString("Main", "greeting"), "Hello {0}!");
  EXPECT_EQ(localizer->GetOriginalString("Main", "nope"), std::nullopt);
  const auto names = localizer->GetNamedReplacements("Main", "gave");
  // Ends the test when there are no names, as the map is dereferenced next.
  ASSERT_TRUE(names);
  // The index is not the position in the text: giver comes first in the message but stands for
  // replacement 1.
  EXPECT_EQ(*names->Find("giver"), 1);
}

// With limit 20 and range 5, a text of up to 25 units stays whole. A longer one is cut after a
// break found in the 5 units before the limit: the space after 17 letters gives "abcdefghijklmnopq
// ...". Without a break, English cuts at 20 letters and Thai at 15. In Chinese a space is no
// break, but a zero-width space is, and it is left out of the result. The dots come on top of the
// limit.
TEST(FastLocalizer, TruncatesAtTheWordBreakOfItsLocale) {
  const std::u16string zeroWidthSpace = u"\u200B";
  // Invisible in an editor, so the table inserts it by name. It takes three bytes in UTF-8 but
  // counts as one unit in the truncation.
  const std::string zws = "\u200B";
  const struct {
    std::string code;
    std::string text;
    std::string expected;
  } cases[] = {
      {"en_US", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwxy"},  // within limit + range
      {"en_US", "abcdefghijklmnopq stuvwxyz12345", "abcdefghijklmnopq ..."},
      {"en_US", "abcdefghijklmnopqrstuvwxyz12345", "abcdefghijklmnopqrst..."},
      {"th", "abcdefghijklmnopq stuvwxyz12345", "abcdefghijklmnopq ..."},
      {"th", "abcdefghijklmnopqrstuvwxyz12345", "abcdefghijklmno..."},
      {"zh_CN", "abcdefghijklmnopq stuvwxyz12345", "abcdefghijklmnopq st..."},
      {"zh_CN", "abcdefghijklmnopq" + zws + "tuvwxyz12345", "abcdefghijklmnopq..."},
      // The cut at 20 units falls inside the emoji's surrogate pair and moves back before it.
      {"en_US", "abcdefghijklmnopqrs\U0001F600uvwxyz12345", "abcdefghijklmnopqrs..."},
  };
  // Truncation needs no strings, so a localizer without a package will do. The locale is printed
  // because the same text appears under several of them.
  for (const auto& c : cases) EXPECT_EQ(MakeLocalizer(c.code)->Truncate(c.text, 20, 5), c.expected) << c.code << " " << c.text;
}

// Both failures hit the same localizer, one after the other, so the checks at the end show that
// neither of them removed or changed what the first load brought.
TEST(FastLocalizer, AFailedLoadKeepsTheStringsAndNamesItsError) {
  const auto localizer = MainLocalizer("en_US");
  const struct {
    std::string bytes;
    LoadError expected;
  } cases[] = {
      {Testing::Bytes("02 00 00"), LoadError::Unknown},           // another version
      {Testing::Bytes("01 41 00"), LoadError::InvalidFormat},  // a negative data length
  };
  for (const auto& c : cases) {
    std::istringstream stream(c.bytes);
    const auto loaded = localizer->LoadStringData(&stream);
    // Ends the test on an unexpected success, since the error value is read next. The bytes are
    // printed in hex because they are not readable text.
    ASSERT_FALSE(loaded.IsSuccessful()) << Testing::Hex(c.bytes);
    EXPECT_EQ(loaded.ErrorValue(), c.expected) << Testing::Hex(c.bytes);
  }
  EXPECT_EQ(Translate(*localizer, "greeting", {"Ann"}), "Hello Ann!");
  // A failed load must not enter a bundle of its own either, so Main is still the only one.
  EXPECT_EQ(localizer->GetBundles(), std::vector<std::string>{"Main"});
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
