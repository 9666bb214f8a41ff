/*
 * Tests the writing side of the JSON helpers. JsonFragment builds text piece by piece and places
 * the commas itself, PlainJson turns loose maps and lists into text, and JsonToStringWrapper gives
 * the indented form. In the compact form, spaces in parsed text are dropped, so equal content
 * gives equal text, and fragments can be compared and hashed by it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Base/Exception.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/JsonUtil/JsonFragment.h"
#include "Sdk/Core/JsonUtil/JsonToStringWrapper.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace {

using Qalvi::Core::JsonUtil::JsonFragment;
using Qalvi::Core::JsonUtil::JsonToStringWrapper;
using Qalvi::Core::Util::LooseList;
using Qalvi::Core::Util::LooseMap;
namespace PlainJson = Qalvi::Core::JsonUtil::PlainJson;

TEST(JsonFragment, ABuiltPieceStandsUnchangedWhereItIsPut) {
  const JsonFragment value(" { \"k\" : [ 1 , 2 ] } ", false);
  EXPECT_EQ(value.ToString(), R"({"k":[1,2]})");

  JsonFragment document(false);
  document.ObjectBegin();
  document.Put("v", value);
  document.Put("n", 3);
  document.ObjectEnd();
  EXPECT_EQ(document.ToString(), R"({"v":{"k":[1,2]},"n":3})");

  std::string buffer = "prefix:";
  // WriteTo appends and leaves what the buffer already holds.
  document.WriteTo(buffer);
  EXPECT_EQ(buffer, R"(prefix:{"v":{"k":[1,2]},"n":3})");
}

TEST(JsonFragment, AFragmentFromTextHoldsOneValue) {
  // Text that holds a value counts as one written value, so the next Write puts a comma first: "1"
  // and 2 give "1,2". Empty text counts as none, and no comma appears.
  JsonFragment fragment("1", false);
  fragment.Write(2);
  EXPECT_EQ(fragment.ToString(), "1,2");
  JsonFragment empty("", false);
  empty.Write(2);
  EXPECT_EQ(empty.ToString(), "2");
  EXPECT_THROW(JsonFragment("[1,]", false), sys::ArgumentException);
}

TEST(JsonFragment, AFragmentMayBeWrittenIntoItself) {
  JsonFragment fragment(false);
  fragment.Write("a");
  // Source and target are the same text, so it must survive its own growth while being copied.
  fragment.Write(fragment);
  EXPECT_EQ(fragment.ToString(), R"("a","a")");
}

TEST(JsonFragment, EqualTextsMakeEqualFragments) {
  JsonFragment built(false);
  built.ArrayBegin();
  built.Write(true);
  built.ArrayEnd();
  const JsonFragment parsed("[ true ]", false);
  EXPECT_TRUE(built == parsed);
  // Fragments that compare equal must hash equally, however they were made.
  EXPECT_EQ(built.GetHashCode(), parsed.GetHashCode());
  EXPECT_FALSE(built == JsonFragment("[false]", false));
}

TEST(PlainJson, WritesEveryPlainValue) {
  auto list = std::make_shared<LooseList>(LooseList{sys::Object(), true, 1.5, std::string("s"), 7, std::int64_t{8}});
  auto map = std::make_shared<LooseMap>();
  map->Set("list", list);
  map->Set("none", Qalvi::Core::Util::LooseMapPtr());
  // JSON has no infinity, so it is written as null, as are an empty object and a null map pointer.
  map->Set("inf", std::numeric_limits<double>::infinity());
  EXPECT_EQ(PlainJson::Serialize(map, false), R"({"list":[null,true,1.5,"s",7,8],"none":null,"inf":null})");
  EXPECT_EQ(PlainJson::Serialize(sys::Object(), false), "null");
}

TEST(PlainJson, AMapThatHoldsItselfIsRefused) {
  auto map = std::make_shared<LooseMap>();
  map->Set("self", map);
  // Following the map into itself would never end, so the cycle has to be detected.
  EXPECT_THROW(PlainJson::Serialize(map, false), sys::InvalidOperationException);
  map->Remove("self");  // breaks the cycle so the map is freed
}

TEST(JsonToStringWrapper, TheMapAsIndentedJson) {
  auto map = std::make_shared<LooseMap>();
  map->Set("a", 1);
  map->Set("b", std::make_shared<LooseList>(LooseList{std::string("x")}));
  // Two spaces per level, and no space after the colon.
  EXPECT_EQ(JsonToStringWrapper(map).ToString(), "{\n  \"a\":1,\n  \"b\":[\n    \"x\"\n  ]\n}");
  EXPECT_EQ(JsonToStringWrapper(nullptr).ToString(), "null");
}

}  // namespace
