#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Sdk/Core/Collections/CollectionsUtil.h"

namespace {

namespace Collections = Qalvi::Core::Util::CollectionsUtil;
using Qalvi::Core::Util::LooseList;
using Qalvi::Core::Util::LooseListPtr;
using Qalvi::Core::Util::LooseMap;
using Qalvi::Core::Util::LooseMapPtr;
using ::testing::ElementsAre;

LooseMap MapOf(std::initializer_list<std::pair<std::string, sys::Object>> entries) {
  LooseMap map;
  for (const auto& [key, value] : entries) map.Add(key, value);
  return map;
}

std::string ThrownMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const sys::Exception& error) {
    return error.Message();
  }
  return "(no exception)";
}

TEST(CollectionsGetters, LooseValuesConvertOrGiveTheDefault) {
  const struct {
    sys::Object stored;
    std::int32_t expected;
  } cases[] = {{sys::Object("12"), 12},
               {sys::Object("x"), -1},
               {sys::Object(2.5), 2},
               {sys::Object(3.5), 4},
               {sys::Object(std::int64_t{7}), 7},
               {sys::Object(true), 1},
               {sys::Object(), -1},
               {sys::Object(1e12), -1},
               {sys::Object(std::make_shared<LooseList>()), -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(Collections::GetInt(MapOf({{"n", c.stored}}), "n", -1), c.expected) << c.stored.ToString();
  }
  const LooseMap map = MapOf({{"d", sys::Object("1.5")}, {"b", sys::Object("True")}, {"m", sys::Object("12.50")}});
  EXPECT_EQ(Collections::GetInt(map, "missing", -1), -1);
  EXPECT_EQ(Collections::GetDouble(map, "d", 0), 1.5);
  EXPECT_EQ(Collections::GetFloat(map, "d", 0), 1.5f);
  EXPECT_EQ(Collections::GetLong(map, "d", 9), 9);  // text parses in the integer style
  EXPECT_TRUE(Collections::GetBool(map, "b", false));
  EXPECT_EQ(Collections::GetDecimal(map, "m", sys::Decimal()).ToString(), "12.50");
  EXPECT_EQ(Collections::GetNullableInt(map, "missing"), std::nullopt);
  EXPECT_EQ(Collections::GetNullableLong(MapOf({{"n", sys::Object(2.5)}}), "n"), 2);
  EXPECT_EQ(Collections::GetNullableLong(map, "d", 4), 4);
  EXPECT_EQ(Collections::GetNullableBool(map, "d", false), false);
}

TEST(CollectionsGetters, ObjectsTextAndNestedStructures) {
  const auto nested = std::make_shared<LooseMap>(MapOf({{"inner", sys::Object(1)}}));
  const auto list =
      std::make_shared<LooseList>(LooseList{sys::Object(1), sys::Object("2"), sys::Object("x"), sys::Object()});
  const LooseMap map = MapOf(
      {{"map", sys::Object(nested)}, {"list", sys::Object(list)}, {"num", sys::Object(0.5)}, {"none", sys::Object()}});
  EXPECT_EQ(Collections::GetString(map, "num", "d"), "0.5");
  EXPECT_EQ(Collections::GetString(map, "none", "d"), "d");
  EXPECT_EQ(Collections::GetObject(map, "none", sys::Object(9)).ToString(), "9");
  EXPECT_EQ(Collections::GetOrDefault<double>(map, "num", 0), 0.5);
  EXPECT_EQ(Collections::GetOrDefault<std::int32_t>(map, "num", 3), 3);  // no conversion
  EXPECT_EQ(Collections::GetDictionary(map, "map", nullptr), nested);
  EXPECT_EQ(Collections::GetDictionary(map, "list", nullptr), nullptr);
  EXPECT_TRUE(Collections::GetDictionaryOrDefault(map, "num")->Empty());
  EXPECT_EQ(Collections::GetDictionaryOrDefault<std::int32_t>(map, "map").Find("inner") != nullptr, true);
  EXPECT_THROW(Collections::GetDictionaryOrDefault<std::string>(map, "map"), sys::InvalidCastException);
  EXPECT_EQ(Collections::GetList(map, "list", nullptr), list);

  EXPECT_THAT(Collections::GetList<std::int32_t>(map, "list", {}), ElementsAre(1, 2, 0));
  EXPECT_EQ(Collections::GetList<sys::Object>(map, "list", {}).size(), 4u);
  EXPECT_THAT(Collections::GetList<std::int32_t>(map, "num", {7}), ElementsAre(7));
  EXPECT_TRUE(Collections::GetListOrDefault<std::string>(map, "missing").empty());
}

TEST(CollectionsGetters, OrThrowNamesTheKey) {
  const auto list = std::make_shared<LooseList>();
  const LooseMap map = MapOf({{"n", sys::Object()}, {"list", sys::Object(list)}, {"text", sys::Object("abc")}});
  EXPECT_EQ(ThrownMessage([&] { Collections::GetIntOrThrow(map, "missing"); }),
            "The given dictionary does not have an entry for missing");
  EXPECT_EQ(ThrownMessage([&] { Collections::GetIntOrThrow(map, "n"); }),
            "The value for n in the dictionary was null.");
  EXPECT_EQ(ThrownMessage([&] { Collections::GetDictionaryOrThrow(map, "list"); }),
            "The value for list is not of type System.Collections.Generic.Dictionary`2[System.String,System.Object]: "
            "System.Collections.Generic.List`1[System.Object], actual type: "
            "System.Collections.Generic.List`1[System.Object]");
  EXPECT_THROW(Collections::GetIntOrThrow(map, "text"), sys::FormatException);  // conversion errors propagate
  EXPECT_EQ(Collections::GetStringOrThrow(map, "text"), "abc");
  EXPECT_TRUE(Collections::GetListOrThrow<std::int32_t>(map, "list").empty());

  (*list) = {sys::Object("1"), sys::Object("y")};
  EXPECT_THROW(Collections::GetListOrThrow<std::int32_t>(map, "list"), sys::FormatException);
}

TEST(CollectionsGetters, TypedMapsReturnWhatIsStored) {
  const std::map<std::string, std::int64_t> longs = {{"a", 5}};
  EXPECT_EQ(Collections::GetLong(longs, "a", 0), 5);
  EXPECT_EQ(Collections::GetLong(longs, "b", 9), 9);
  EXPECT_EQ(Collections::GetLongOrThrow(longs, "a"), 5);
  EXPECT_EQ(ThrownMessage([&] { Collections::GetLongOrThrow(longs, "b"); }),
            "The given dictionary does not have an entry for b");

  const std::unordered_map<std::string, std::optional<bool>> flags = {{"unset", std::nullopt}};
  EXPECT_EQ(Collections::GetNullableBool(flags, "unset", true), std::nullopt);  // the stored empty optional
  EXPECT_EQ(Collections::GetNullableBool(flags, "missing", true), true);

  const sys::OrderedMap<std::string, std::shared_ptr<std::string>> texts = [] {
    sys::OrderedMap<std::string, std::shared_ptr<std::string>> map;
    map.Add("none", nullptr);
    return map;
  }();
  const auto fallback = std::make_shared<std::string>("fallback");
  EXPECT_EQ(Collections::GetObject(texts, "none", fallback), fallback);
  EXPECT_EQ(ThrownMessage([&] { Collections::GetObjectOrThrow(texts, "none"); }),
            "The value for none in the dictionary was null.");

  const std::map<std::string, std::vector<int>> lists = {{"a", {1, 2}}};
  EXPECT_THAT(Collections::GetList(lists, "a", {}), ElementsAre(1, 2));
  EXPECT_TRUE(Collections::GetListOrDefault(lists, "b").empty());
  const std::map<std::string, std::string> strings = {{"s", "v"}};
  EXPECT_EQ(Collections::GetStringOrThrow(strings, "s"), "v");
}

TEST(CollectionsConversion, ConvertValueAndLists) {
  std::int32_t number = -1;
  EXPECT_FALSE(Collections::ConvertValue(sys::Object("x"), false, number));
  EXPECT_EQ(number, 0);
  EXPECT_THROW(Collections::ConvertValue(sys::Object("x"), true, number), sys::FormatException);
  EXPECT_TRUE(Collections::ConvertValue(sys::Object(), false, number));
  EXPECT_EQ(number, 0);
  sys::Decimal decimal;  // not a conversion target: a type test
  EXPECT_FALSE(Collections::ConvertValue(sys::Object(1), false, decimal));
  std::string text;
  EXPECT_TRUE(Collections::ConvertValue(
      sys::Object(2), false, [](const sys::Object& v) { return "#" + v.ToString(); }, text));
  EXPECT_EQ(text, "#2");
  EXPECT_EQ(Collections::ListObjectToListT<std::int32_t>(nullptr, false), std::nullopt);
}

}  // namespace
