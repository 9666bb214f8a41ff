/*
 * Checks how the writer splices ready-made JSON text into its output: what it reformats, what it
 * accepts and the exact message for each kind of refusal. Spliced runs one text through a new
 * writer, and RefusalOf turns the outcome into a string, so that accepted and refused texts can be
 * compared alike. The last tests splice into a document in progress, where the text and the
 * writer's own calls share one nesting state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Base/Exception.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace {

using Qalvi::Core::JsonUtil::JsonWriter;

// The second argument of WriteSerialized is left out, and the refusals below show that validation
// is then on.
std::string Spliced(const std::string& json, bool prettyPrint = false) {
  std::string output;
  JsonWriter writer(output, prettyPrint);
  writer.WriteSerialized(json);
  return output;
}

// The message of the argument error that splicing raises, or "accepted".
std::string RefusalOf(const std::string& json) {
  try {
    Spliced(json);
  } catch (const sys::ArgumentException& error) {
    return error.Message();
  }
  // A word that is no error message, so a wrongly refused text shows its message in the failed
  // comparison.
  return "accepted";
}

TEST(JsonSerialized, WhiteSpaceOutsideStringsIsDroppedOrReindented) {
  // Blanks occur between tokens and also inside the key "a b", where they must stay. The number
  // has to come out with the same digits and exponent, not be reformatted as a double.
  const std::string json = "{ \"a b\" : [ 1 ,\n\t2.5e-3 ] ,\r\n \"c\" : { \"d\" : null } }";
  EXPECT_EQ(Spliced(json), R"({"a b":[1,2.5e-3],"c":{"d":null}})");
  // Indentation uses one tab per level, and no blank follows a colon.
  EXPECT_EQ(Spliced(json, true), "{\n\t\"a b\":[\n\t\t1,\n\t\t2.5e-3\n\t],\n\t\"c\":{\n\t\t\"d\":null\n\t}\n}");
  EXPECT_EQ(Spliced("[true,false,\"\\u00e9\\\\\\\"\"]"), "[true,false,\"\\u00e9\\\\\\\"\"]");
  EXPECT_EQ(Spliced("\"\xC3\xA9 \xF0\x9F\x98\x80\""), "\"\xC3\xA9 \xF0\x9F\x98\x80\"");
}

TEST(JsonSerialized, WhatTheValidatorLetsThrough) {
  // Acceptance does not prove that the text is valid JSON: the empty text, "1.", "-1e" and
  // "truefalse" all pass. A bare member such as "a":1 passes too, which is what lets member lists
  // be spliced into an open object.
  const char* accepted[] = {
      "",        "-1e",    "[1.]",     "1.", "[1e+5,2E-5]", "\"a\":1", "truefalse", "\"\\/\\b\\f\\n\\r\\t\"",
      "[[],{}]", "[-0.5]", "\"\x7F\"",
  };
  for (const char* json : accepted) EXPECT_EQ(RefusalOf(json), "accepted") << json;
}

TEST(JsonSerialized, EveryRefusalNamesItsIndexAndTheInput) {
  // The index usually points at the offending character, but not for the multi-character cases. An
  // incomplete word reports its first letter, so [nul] gives 1, and a hex escape cut short by the
  // closing quote reports its u at 2, whereas a wrong digit reports itself at 5. An unterminated
  // string and an ending comma are found at the end of the text and carry no index.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {"1-", "Serialized json string has - not at beginning or immediately after exponent at index 1.  String: 1-"},
      {"1.2.3", "Serialized json string has an unexpected decimal at index 3.  String: 1.2.3"},
      {"1e2.3", "Serialized json string has an unexpected decimal at index 3.  String: 1e2.3"},
      {"1e2e3", "Serialized JSON string has a number with multiple exponents at index 3.  String: 1e2e3"},
      {"12x", "Unexpected character x in serialized JSON string at index 2.  String: 12x"},
      {"\"a\x01\"", "Unescaped control character 1 found in JSON string at index 2.  String: \"a\x01\""},
      {"\"\\u12\"",
       "Unexpected end of string where hex digit is expected in serialized JSON string at index 2.  "
       "String: \"\\u12\""},
      {"\"\\u12x45\"",
       "Unexpected character x where hex digit expected in serialized JSON string at index 5.  "
       "String: \"\\u12x45\""},
      {"\"\\q\"", "Unexpected escape sequence \\q in JSON string at index 1.  String: \"\\q\""},
      {"\"a\"\"b\"", "Unexpected string start in serialized json string at index 3.  String: \"a\"\"b\""},
      {"[,1]", "Unexpected comma in serialized JSON string at index 1.  String: [,1]"},
      {"[1.,2]", "Unexpected comma in serialized JSON string at index 3.  String: [1.,2]"},
      {"true 1", "Unexpected number start 1 in serialized json string at index 5.  String: true 1"},
      {"[true:2]", "Unexpected colon not after a string terminator for an object key at index 5.  String: [true:2]"},
      {"[1:2]", "Unexpected character : in serialized JSON string at index 2.  String: [1:2]"},
      {"[\"a\":2]", "Unexpected colon not after a string terminator for an object key at index 4.  String: [\"a\":2]"},
      {"true[", "Unexpected array start in serialized JSON string at index 4.  String: true["},
      {"[1,]", "Serialized JSON string will unexpectedly terminate an array at index 3.  String: [1,]"},
      {"]", "Serialized JSON string will unexpectedly terminate an array at index 0.  String: ]"},
      {"{]", "Serialized JSON string will unexpectedly terminate an array at index 1.  String: {]"},
      {"null{", "Unexpected object start in serialized JSON string at index 4.  String: null{"},
      {"{\"a\":}", "Serialized JSON string will unexpectedly terminate an object at index 5.  String: {\"a\":}"},
      {"tru", "Unexpected token in serialized JSON string at index 0.  String: tru"},
      {"[nul]", "Unexpected token in serialized JSON string at index 1.  String: [nul]"},
      {"[x]", "Unexpected character 'x' in serialized JSON string at index 1.  String: [x]"},
      {"\xC3\xA9", "Unexpected character '\xC3\xA9' in serialized JSON string at index 0.  String: \xC3\xA9"},
      {"\"ab", "String unterminated in serialized JSON string.  String: \"ab"},
      {"1,", "Ending comma in serialized JSON string.  String: 1,"},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusalOf(c.json), c.message) << c.json;
}

TEST(JsonSerialized, IndicesCountUtf16CodeUnits) {
  // The pair takes units 2 and 3, the closing quote 4 and the blank 5, so the x is at 6. Counted
  // in UTF-8 bytes it would be 8.
  EXPECT_EQ(RefusalOf("[\"\xF0\x9F\x98\x80\" x]"),
            "Unexpected character 'x' in serialized JSON string at index 6.  String: [\"\xF0\x9F\x98\x80\" x]");
}

TEST(JsonSerialized, SplicingJoinsTheWritersNesting) {
  std::string output;
  JsonWriter writer(output, false);
  writer.ObjectBegin();
  writer.WriteSerialized("\"a\":1,\"b\":[");  // a member list needs no key before it; the array stays open
  // The value lands in the array that the spliced text opened, and the ArrayEnd below closes that
  // same array.
  writer.Write(2);
  writer.ArrayEnd();
  writer.PutSerialized("c", " { \"d\" : true } ");
  // The fragment stops after the colon, so the next write supplies the value, with no comma in
  // between.
  writer.WriteSerialized("\"e\":");
  writer.WriteNull();
  writer.ObjectEnd();
  EXPECT_EQ(output, R"({"a":1,"b":[2],"c":{"d":true},"e":null})");
}

TEST(JsonSerialized, UnvalidatedTextIsCopiedAsItIs) {
  std::string output;
  JsonWriter writer(output, false);
  writer.ArrayBegin();
  // False turns validation off, and the trailing blank is copied as well. The text still counts as
  // one element, so the writer puts a comma before the 1.
  writer.WriteSerialized("not json ", false);
  writer.Write(1);
  writer.ArrayEnd();
  EXPECT_EQ(output, "[not json ,1]");
}

}  // namespace
