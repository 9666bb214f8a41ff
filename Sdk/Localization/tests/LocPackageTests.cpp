/*
 * Checks how a package stores its texts: a single block of 0-terminated UTF-8, with strings and
 * variations holding byte offsets into it. The tests follow those offsets from adding a text,
 * through bounded reading, to merging two packages, where incoming offsets must move along with
 * their block. A receiver that has no texts is a special case, as it takes over the other package
 * as it stands.
 */
#include <gtest/gtest.h>

#include <string>

#include "Base/Exception.h"
#include "Sdk/Localization/Package/LocPackage.h"
#include "Sdk/Localization/Testing/LocPackageBuilder.h"
#include "Sdk/Localization/tests/LocalizationTestSupport.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Testing::LocPackageBuilder;
using Testing::VariationSpec;
using Testing::Word;

// Resolves a string's base text through its offset. Both lookups are dereferenced unchecked, so
// the bundle and key must exist.
std::string TextOf(const LocPackage& package, const std::string& bundle, const std::string& key) {
  return package.GetString(package.Bundles.Find(bundle)->Strings.Find(key)->Value);
}

TEST(LocPackage, AddsTextsOnceEachAndAnAbsentVariationTextPointsAtTheBaseText) {
  LocPackageBuilder builder;
  builder.Add("Main", "house",
              {.text = "Haus",
               .variations = std::vector<VariationSpec>{{{{Word{.grammaticalCase = Case::Dative}}}, "Hause"},
                                                        {{{Word{.plural = Plural::Plural}}}, std::nullopt}}});
  const LocPackage package = builder.Build();
  // "Haus" takes bytes 0 to 4 with its terminator, so "Hause" starts at 5. The variation without a
  // text adds no bytes and shares offset 0 with the base text.
  EXPECT_EQ(*package.StringData, (std::vector<std::uint8_t>{'H', 'a', 'u', 's', 0, 'H', 'a', 'u', 's', 'e', 0}));
  const LocString& house = *package.Bundles.Find("Main")->Strings.Find("house");
  EXPECT_EQ(package.GetString((*house.Variations)[0].StringValue), "Hause");
  EXPECT_EQ((*house.Variations)[1].StringValue, house.Value);

  LocPackage single;
  // The result is the offset at which the text starts: "one" fills bytes 0 to 3, and the empty
  // text still takes a terminator at 4, which puts "two" at 5.
  EXPECT_EQ(single.AddStringData("one"), 0);
  EXPECT_EQ(single.AddStringData(""), 4);
  EXPECT_EQ(single.AddStringData("two"), 5);
  EXPECT_EQ(single.GetString(4), "");
  EXPECT_EQ(single.GetString(5), "two");
}

TEST(LocPackage, GetStringStaysInsideTheBlock) {
  LocPackage package;
  package.StringData = std::vector<std::uint8_t>{'o', 'k', 0, 'n', 'o', 0xFF};
  EXPECT_EQ(package.GetString(0), "ok");
  // An offset need not be the start of a text; reading begins there and runs to the next 0 byte or
  // the end of the block.
  EXPECT_EQ(package.GetString(1), "k");
  EXPECT_EQ(package.GetString(3), "no\xEF\xBF\xBD");  // no 0 byte before the end; FF is no UTF-8
  // The block has 6 bytes, so 5 is the last valid offset and 6 is already outside.
  for (const std::int32_t outside : {-1, 6, 1000}) {
    EXPECT_THROW(package.GetString(outside), sys::IndexOutOfRangeException) << outside;
  }
  // A package without texts has no valid offset, not even 0.
  EXPECT_THROW(LocPackage().GetString(0), sys::IndexOutOfRangeException);
}

TEST(LocPackage, MergeReplacesEqualKeysKeepsTheRestAndShiftsTheIncomingOffsets) {
  LocPackageBuilder receiving;
  receiving.Add("Main", "apple", {.text = "apple"}).Add("Main", "pear", {.text = "pear"}).Add("Other", "x", {.text = "x"});
  LocPackage package = receiving.Build();
  package.Bundles.Find("Main")->Comments.emplace().Set("pear", {.Comments = "fruit", .MaxLen = "10"});

  // Both blocks have a text at offsets 0 and 6. If the incoming offsets were not shifted, "Apfel"
  // would read as "apple" and its variation "Äpfel" as "pear".
  LocPackageBuilder incoming;
  incoming.Add("Main", "apple", {.text = "Apfel", .variations = std::vector<VariationSpec>{{{{Word{.plural = Plural::Plural}}}, "Äpfel"}}})
      .Add("Main", "plum", {.text = "Pflaume"})
      .Add("Shop", "coins", {.text = "Münzen"});
  LocPackage other = incoming.Build();
  other.Bundles.Find("Main")->Comments.emplace().Set("plum", {.Comments = "also fruit", .DoNotTranslate = true});

  package.Merge(std::move(other));
  const LocBundle& main = *package.Bundles.Find("Main");
  EXPECT_EQ(TextOf(package, "Main", "apple"), "Apfel");
  EXPECT_EQ(package.GetString((*main.Strings.Find("apple")->Variations)[0].StringValue), "Äpfel");
  EXPECT_EQ(TextOf(package, "Main", "pear"), "pear");
  EXPECT_EQ(TextOf(package, "Main", "plum"), "Pflaume");
  EXPECT_EQ(TextOf(package, "Other", "x"), "x");
  EXPECT_EQ(TextOf(package, "Shop", "coins"), "Münzen");
  // Iteration follows insertion: the merged "Main" keeps its place and the new "Shop" goes last.
  std::vector<std::string> order;
  for (const auto& [name, bundle] : package.Bundles) order.push_back(name);
  EXPECT_EQ(order, (std::vector<std::string>{"Main", "Other", "Shop"}));
  ASSERT_TRUE(main.Comments.has_value());
  // Comments merge key by key as the strings do, so the receiver's note on "pear" survives next to
  // the incoming one on "plum".
  EXPECT_EQ(main.Comments->Find("pear")->Comments, "fruit");
  EXPECT_TRUE(main.Comments->Find("plum")->DoNotTranslate);
}

TEST(LocPackage, MergeIntoAPackageWithoutTextsAdoptsTheOtherUnchanged) {
  LocPackageBuilder incoming;
  incoming.Add("Main", "apple", {.text = "apple"}).Add("Main", "pear", {.text = "pear"});
  LocPackage other = incoming.Build();
  // The block and the offset are copied here because the merge below moves from the other package.
  const auto block = other.StringData;
  const std::int32_t pearOffset = other.Bundles.Find("Main")->Strings.Find("pear")->Value;

  LocPackage package;
  package.Bundles.Set("Dropped", LocBundle{});  // a package without texts takes the other's bundles whole
  package.Merge(std::move(other));
  EXPECT_EQ(package.StringData, block);
  EXPECT_FALSE(package.Bundles.Contains("Dropped"));
  EXPECT_EQ(package.Bundles.Find("Main")->Strings.Find("pear")->Value, pearOffset);
  EXPECT_EQ(TextOf(package, "Main", "pear"), "pear");
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
