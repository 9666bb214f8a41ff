#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Sdk/Core/Options/Option.h"
#include "Sdk/Core/Options/OptionExtensions.h"

namespace {

using Qalvi::Core::Util::Option;
using ::testing::ElementsAre;
namespace Ext = Qalvi::Core::Util::OptionExtensions;

using Text = std::shared_ptr<const std::string>;
using TextOption = Option<Text>;

Text MakeText(const char* value) { return std::make_shared<const std::string>(value); }

TEST(Option, SomeOfNoneIsSetCreateOfNoneIsEmpty) {
  EXPECT_TRUE(TextOption::Create(nullptr).IsEmpty());
  const auto someNone = TextOption::Some(nullptr);
  EXPECT_TRUE(someNone.IsSet());
  std::vector<Text> walked(someNone.begin(), someNone.end());
  EXPECT_THAT(walked, ElementsAre(nullptr));
  const auto none = TextOption::None();
  EXPECT_EQ(none.begin(), none.end());
}

TEST(Option, EqualityLooksAtValuesOnly) {
  EXPECT_EQ(TextOption::None(), TextOption::Some(nullptr));
  EXPECT_EQ(TextOption::None().GetHashCode(), TextOption::Some(nullptr).GetHashCode());
  EXPECT_EQ(Option<int>::None(), Option<int>::Some(0));
  EXPECT_NE(Option<int>::Some(1), Option<int>::Some(2));
  EXPECT_TRUE(TextOption::ValueComparer().Equals(TextOption::None(), TextOption::Some(nullptr)));
  EXPECT_FALSE(Option<int>::None().Equals(sys::Object()));  // a none object is never equal
  EXPECT_FALSE(Option<int>::Some(1).Equals(sys::Object(1)));
  EXPECT_TRUE(Option<int>::Some(1).Equals(sys::Object(Option<int>::Some(1))));

  std::unordered_set<Option<int>> set = {Option<int>::Some(3)};
  EXPECT_TRUE(set.contains(Option<int>::Some(3)));
}

TEST(Option, MapAndFlatMap) {
  const auto toNone = [](const Text&) { return Text(); };
  const auto mapped = TextOption::Some(MakeText("a")).Map(toNone);
  EXPECT_TRUE(mapped.IsSet());
  EXPECT_EQ(mapped.Value(), nullptr);
  EXPECT_TRUE(TextOption::Some(MakeText("a")).FlatMap([](const Text&) { return TextOption::None(); }).IsEmpty());

  int calls = 0;
  const auto count = [&calls](const Text& text) {
    ++calls;
    return text->size();
  };
  EXPECT_EQ(TextOption::Some(MakeText("abc")).Map(count).Value(), 3u);
  EXPECT_TRUE(TextOption::None().Map(count).IsEmpty());
  EXPECT_EQ(calls, 1);
}

TEST(Option, FlatLookupNeedsDictionaryValueAndKey) {
  const std::map<std::string, int> ages = {{"ann", 30}};
  EXPECT_EQ(Option<std::string>::Some("ann").FlatLookup(&ages), Option<int>::Some(30));
  EXPECT_TRUE(Option<std::string>::Some("ann").FlatLookup(&ages).IsSet());
  EXPECT_TRUE(Option<std::string>::Some("bob").FlatLookup(&ages).IsEmpty());
  EXPECT_TRUE(Option<std::string>::None().FlatLookup(&ages).IsEmpty());
  EXPECT_TRUE(
      Option<std::string>::Some("ann").FlatLookup(static_cast<const std::map<std::string, int>*>(nullptr)).IsEmpty());
}

TEST(Option, PredicatesRunOnlyOnASetOption) {
  int calls = 0;
  const auto isLong = [&calls](const std::string& text) {
    ++calls;
    return text.size() > 2;
  };
  EXPECT_TRUE(Option<std::string>::Some("ab").Filter(isLong).IsEmpty());
  EXPECT_TRUE(Option<std::string>::Some("abc").Filter(isLong).IsSet());
  EXPECT_TRUE(Option<std::string>::None().Filter(isLong).IsEmpty());
  EXPECT_FALSE(Option<std::string>::None().Exists(isLong));
  EXPECT_TRUE(Option<std::string>::Some("abcd").Contains(isLong));
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(Option<std::string>::Some("x").Contains(std::string("x")));
  EXPECT_FALSE(Option<std::string>::None().Contains(std::string()));
}

TEST(Option, TextAndFallbacks) {
  EXPECT_EQ(Option<std::string>::None().ToString(), "None");
  EXPECT_EQ(Option<std::string>::Some("abc").ToString(), "Some(abc)");
  EXPECT_EQ(TextOption::Some(MakeText("abc")).ToString(), "Some(abc)");
  EXPECT_EQ(Option<int>::None().ValueOrElse(5), 5);
  EXPECT_EQ(Option<int>::Some(2).ValueOrElse(5), 2);
  EXPECT_EQ(TextOption::None().ValueOrDefault(), nullptr);
}

TEST(OptionExtensions, FlattenYieldsTheSetValuesLazily) {
  const std::vector<Option<std::string>> options = {Option<std::string>::Some("a"), Option<std::string>::None(),
                                                    Option<std::string>::Some("b")};
  auto values = Ext::Flatten(options);
  EXPECT_THAT(std::vector<std::string>(values.begin(), values.end()), ElementsAre("a", "b"));
  EXPECT_THAT(std::vector<std::string>(values.begin(), values.end()), ElementsAre("a", "b"));

  const std::vector<std::pair<int, Option<std::string>>> pairs = {{1, Option<std::string>::None()},
                                                                  {2, Option<std::string>::Some("two")}};
  auto flattened = Ext::FlattenValues(pairs);
  const std::vector<std::pair<int, std::string>> expected = {{2, "two"}};
  using Pairs = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(Pairs(flattened.begin(), flattened.end()), expected);
}

TEST(OptionExtensions, FirstOption) {
  const std::vector<Text> empty;
  EXPECT_TRUE(Ext::FirstOption(empty).IsEmpty());
  EXPECT_TRUE(Ext::FirstOption(static_cast<const std::vector<Text>*>(nullptr)).IsEmpty());
  EXPECT_TRUE(Ext::FirstOption(std::vector<Text>{nullptr, MakeText("b")}).IsEmpty());
  EXPECT_EQ(*Ext::FirstOption(std::vector<Text>{MakeText("a")}).Value(), "a");
}

}  // namespace
