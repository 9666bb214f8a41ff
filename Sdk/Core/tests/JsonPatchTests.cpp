/*
 * Tests reading JSON Patch documents into operation objects and writing them back. Parse returns
 * an optional list of pointers to a base class, where a missing list and a null element both stand
 * for a JSON null. ToJson writes each operation with its members in a fixed order, whatever order
 * they were read in. Most cases go through RoundTrip, so a failure there may lie in either
 * direction; the later tests look at parsing and writing separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Base/Exception.h"
#include "Sdk/Core/JsonUtil/JsonFragment.h"
#include "Sdk/Core/JsonUtil/ParseException.h"
#include "Sdk/Core/JsonUtil/Patch/JsonPatchOperationUtil.h"
#include "Sdk/Core/JsonUtil/Patch/JsonPatchOperations.h"

namespace {

using namespace Qalvi::Core::JsonUtil;
namespace PatchUtil = Qalvi::Core::JsonUtil::JsonPatchOperationUtil;

// Parse gives an optional, while ToJson takes a pointer in which null means the JSON null, hence
// the conversion in between.
std::string RoundTrip(const std::string& json) {
  const auto operations = PatchUtil::Parse(json);
  return PatchUtil::ToJson(operations ? &*operations : nullptr)->ToString();
}

TEST(JsonPatch, NullAndEmptyDocuments) {
  EXPECT_EQ(PatchUtil::Parse("null"), std::nullopt);
  // Reading stops at the closing bracket, so whatever follows the array is not checked.
  const auto empty = PatchUtil::Parse(" [ ] trailing text is not read");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(RoundTrip("null"), "null");
  EXPECT_EQ(RoundTrip("[]"), "[]");
}

TEST(JsonPatch, EachOperationReadsAndWritesItsMembersInOrder) {
  const struct {
    const char* json;
    const char* written;
  } cases[] = {
      {R"([{"value": {"a" : [1, "x"]}, "path": "/p", "op": "add"}])",
       R"([{"op":"add","path":"/p","value":{"a":[1,"x"]}}])"},
      {R"([{"op": "remove", "path": "/p", "value": 5}])", R"([{"op":"remove","path":"/p"}])"},
      {R"([{"op": "replace", "path": "/p", "value": "v"}])", R"([{"op":"replace","path":"/p","value":"v"}])"},
      {R"([{"op": "test", "path": "/p", "value": true}])", R"([{"op":"test","path":"/p","value":true}])"},
      {R"([{"path": "/b", "from": "/a", "op": "copy"}])", R"([{"op":"copy","from":"/a","path":"/b"}])"},
      {R"([{"op": "move", "from": null, "path": "/b"}])", R"([{"op":"move","from":null,"path":"/b"}])"},
      {R"([{"op": "add", "path": "/p", "value": null}])", R"([{"op":"add","path":"/p","value":null}])"},
      {R"([{"op": "add", "value": 1, "value": null}])", R"([{"op":"add","path":null,"value":1}])"},
      {R"([{"op": "add", "path": "/a", "path": "/b", "extra": {"deep": [{}]}, "value": 2}])",
       R"([{"op":"add","path":"/b","value":2}])"},
      {R"([{"op": "remove", "path": "/\u0061"}, null])", R"([{"op":"remove","path":"/a"},null])"},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundTrip(c.json), c.written) << c.json;
}

TEST(JsonPatch, ParsedOperationsHaveTheirClassAndMembers) {
  const auto operations =
      PatchUtil::Parse(R"([{"op":"move","from":"/a","path":"/b"},{"op":"test","path":"/t","value":[ 1 ]}])");
  ASSERT_TRUE(operations);
  ASSERT_EQ(operations->size(), 2u);
  // The list holds base pointers, so the cast shows that the op text chose the right class.
  const auto* move = dynamic_cast<const JsonPatchOperationMove*>((*operations)[0].get());
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->From(), "/a");
  EXPECT_EQ(move->Path(), "/b");
  const auto* test = dynamic_cast<const JsonPatchOperationTest*>((*operations)[1].get());
  ASSERT_NE(test, nullptr);
  ASSERT_NE(test->Value(), nullptr);
  EXPECT_EQ(test->Value()->ToString(), "[1]");
}

TEST(JsonPatch, BuiltOperationsWriteTheSourceBeforeTheTarget) {
  EXPECT_EQ(JsonPatchOperationCopy("a", "b").ToJson()->ToString(), R"({"op":"copy","from":"a","path":"b"})");
  EXPECT_EQ(JsonPatchOperationAdd("/x", std::make_shared<const JsonFragment>("{\"n\": 1}", false)).ToJson()->ToString(),
            R"({"op":"add","path":"/x","value":{"n":1}})");
  // A path that was never set is written as null, not left out.
  EXPECT_EQ(JsonPatchOperationRemove(std::nullopt).ToJson()->ToString(), R"({"op":"remove","path":null})");
}

TEST(JsonPatch, RefusedDocuments) {
  // The prefix shows which exception was caught. The general sys::Exception must come last, since
  // handlers are tried in order and it would take the more specific ones.
  const auto messageOf = [](const std::string& json) -> std::string {
    try {
      PatchUtil::Parse(json);
    } catch (const ParseException& error) {
      return "parse: " + error.Message();
    } catch (const sys::InvalidOperationException& error) {
      return "missing: " + error.Message();
    } catch (const sys::Exception& error) {
      return error.Message();
    }
    return "accepted";
  };
  // Operation names are case-sensitive.
  EXPECT_EQ(messageOf(R"([{"op": "Add", "path": "/p"}])"), "Unexpected operation type: Add");
  // A missing op is reported as an unknown operation with an empty name, but an explicit null
  // fails earlier, when its value is needed.
  EXPECT_EQ(messageOf(R"([{"path": "/p"}])"), "Unexpected operation type: ");
  EXPECT_EQ(messageOf(R"([{"op": null, "path": "/p"}])"), "missing: Nullable object must have a value.");
  // An explicit null path is refused, although a missing path is accepted, and so is a null "from"
  // in a move.
  EXPECT_EQ(messageOf(R"([{"op": "add", "path": null}])"), "missing: Nullable object must have a value.");
  EXPECT_EQ(messageOf(R"([{"op": "add", "path": 5}])"), "parse: Unexpected token 'Number' expected 'Null, Text'");
  EXPECT_EQ(messageOf(R"({"op": "add"})"), "parse: Unexpected token 'ObjectBegin' expected 'Null, ArrayBegin'");
  EXPECT_EQ(messageOf(R"([{"op": "add"} {"op": "add"}])"), "parse: Unexpected token 'ObjectBegin' expected 'Comma'");
  // 1e999 is beyond the range of a double, yet the document is accepted.
  EXPECT_EQ(messageOf(R"([{"op":"add","path":"/p","value":1e999}])"), "accepted");
}

}  // namespace
