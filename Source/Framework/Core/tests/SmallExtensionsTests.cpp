#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "Source/Framework/Core/Extensions/ArrayExtensions.h"
#include "Source/Framework/Core/Extensions/AttributeExtensions.h"
#include "Source/Framework/Core/Extensions/DictionaryExtensions.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"
#include "Source/Framework/Core/Extensions/ObjectExtensions.h"
#include "Source/Framework/Core/Extensions/StringExtensions.h"

namespace ExtensionsTest {
enum class Color { Red = 0, DarkBlue = 2 };
}

namespace TovelGames::Framework::Core {

template <>
struct EnumMembers<ExtensionsTest::Color> {
  using E = ExtensionsTest::Color;
  static constexpr std::array<EnumMember<E>, 2> list{{{E::Red, "Red"}, {E::DarkBlue, "DarkBlue"}}};
};

namespace {

using ExtensionsTest::Color;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

TEST(EnumUtils, NamesAndParsesMembersIgnoringCase) {
  EXPECT_EQ(EnumUtils::ToString<Color>(Color::DarkBlue), "DarkBlue");
  EXPECT_EQ(EnumUtils::ToString<Color>(Color::DarkBlue, true), "darkblue");
  EXPECT_EQ(EnumUtils::ToString<Color>(std::nullopt), std::nullopt);
  EXPECT_EQ(EnumUtils::ToString<Color>(static_cast<Color>(-5)), "-5");
  EXPECT_EQ(EnumUtils::Parse<Color>("darkblue"), Color::DarkBlue);
  EXPECT_THROW(EnumUtils::Parse<Color>("Green"), sys::ArgumentException);
}

TEST(StringExtensions, CharacterClassChecks) {
  struct Case {
    const char* text;
    bool alpha;
    bool alphaNumeric;
    bool withUnderscore;
  };
  for (const auto& [text, alpha, alphaNumeric, withUnderscore] :
       {Case{"", false, false, false}, Case{"abC", true, true, true}, Case{"a1", false, true, true},
        Case{"a_1", false, false, true}, Case{"a b", false, false, false}, Case{"\xC3\xA9", false, false, false},
        Case{"a\n", false, false, false}}) {
    EXPECT_EQ(StringExtensions::IsAlpha(text), alpha) << text;
    EXPECT_EQ(StringExtensions::IsAlphaNumeric(text), alphaNumeric) << text;
    EXPECT_EQ(StringExtensions::IsAlphaNumericWithUnderscore(text), withUnderscore) << text;
  }
}

TEST(StringExtensions, Base64AndItsUrlForm) {
  EXPECT_EQ(StringExtensions::ToBase64("a"), "YQ==");
  EXPECT_EQ(StringExtensions::Base64ToUrl("YQ=="), "YQ");
  EXPECT_EQ(StringExtensions::ToBase64("\xFB\xFF"), "+/8=");
  EXPECT_EQ(StringExtensions::Base64ToUrl("+/8="), "-_8");
}

TEST(ArrayExtensions, ShuffleKeepsTheElementsAndReordersThem) {
  std::array<int, 32> items{};
  std::iota(items.begin(), items.end(), 0);
  const auto original = items;
  sys::Random random(7);
  ArrayExtensions::Shuffle(std::span<int>(items), random);
  EXPECT_THAT(items, UnorderedElementsAreArray(original));
  EXPECT_NE(items, original);
  std::array<int, 1> single{5};
  ArrayExtensions::Shuffle(std::span<int>(single));
  EXPECT_THAT(single, ElementsAre(5));
}

struct Category {
  const char* name;
};
struct Order {
  int rank;
};
struct Tagged {
  static constexpr std::tuple attributes{Order{3}, Category{"core"}};
};
struct DerivedTagged : Tagged {};
struct Untagged {};

TEST(AttributeExtensions, FirstAttributeOfTheKindOnTheTypeOrItsBase) {
  auto name = [](const Category& category) { return std::string(category.name); };
  EXPECT_EQ((AttributeExtensions::GetAttributeValue<Category, std::string, Tagged>(name)), "core");
  EXPECT_EQ((AttributeExtensions::GetAttributeValue<Category, std::string, DerivedTagged>(name)), "core");
  EXPECT_EQ((AttributeExtensions::GetAttributeValue<Category, std::string, Untagged>(name)), "");
}

TEST(DictionaryExtensions, DefaultValuedEntriesCountAsMissing) {
  const std::map<std::string, int> counts{{"zero", 0}, {"two", 2}};
  EXPECT_EQ(DictionaryExtensions::Get(counts, "zero", 9), 9);
  EXPECT_EQ(DictionaryExtensions::Get(counts, "absent", 9), 9);
  EXPECT_EQ(DictionaryExtensions::Get(counts, "two", 9), 2);
  EXPECT_EQ(DictionaryExtensions::Get(counts, "absent"), 0);
}

TEST(ObjectExtensions, ConvertsHeldValuesAndSkipsTheOthers) {
  EXPECT_EQ(ObjectExtensions::ConvertTo<int>(sys::Object(4)), 4);
  EXPECT_THROW(ObjectExtensions::ConvertTo<int>(sys::Object()), sys::Exception);
  EXPECT_THROW(ObjectExtensions::ConvertTo<int>(sys::Object("x")), sys::InvalidCastException);
  const std::vector<sys::Object> mixed{sys::Object(1), sys::Object("x"), sys::Object(3)};
  EXPECT_THAT(ObjectExtensions::As<int>(mixed), ElementsAre(1, 3));
}

}  // namespace
}  // namespace TovelGames::Framework::Core
