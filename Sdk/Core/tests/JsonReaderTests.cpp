/*
 * Drives the reader over small JSON texts and checks values, positions, error reports, nesting
 * limits and the lifetime of the string slices it returns. Most tests follow the pull protocol: a
 * start call opens an array or object, ReadArrayInitial or ReadKey finds the first element, and
 * ReadArrayNext or ReadKey moves on until it reports the end. Error tests either compare the
 * message through ParseErrorOf or catch the exception to inspect its location. Positions are
 * counted in UTF-16 code units, even when the input is UTF-8.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Base/WhiteSpace.h"
#include "Sdk/Core/JsonUtil/JsonLookupTables.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/JsonUtil/JsonReaderUtils.h"
#include "Sdk/Core/JsonUtil/ParseException.h"
#include "Sdk/Core/JsonUtil/TextLocation.h"

namespace {

using Qalvi::Core::JsonUtil::JsonReader;
using Qalvi::Core::JsonUtil::JsonString;
using Qalvi::Core::JsonUtil::JsonToken;
using Qalvi::Core::JsonUtil::ParseException;
using Qalvi::Core::JsonUtil::TextLocation;
using Qalvi::Core::Util::LooseListPtr;
using Qalvi::Core::Util::LooseMapPtr;
namespace JsonLookupTables = Qalvi::Core::JsonUtil::JsonLookupTables;
namespace JsonReaderUtils = Qalvi::Core::JsonUtil::JsonReaderUtils;

// The message of the ParseException that reading raises.
std::string ParseErrorOf(const std::string& json, const std::function<void(JsonReader&)>& read) {
  // The reader lives outside the try block and is built before it, so an exception from its
  // construction is not taken for a parse error.
  JsonReader reader(json);
  try {
    read(reader);
  } catch (const ParseException& error) {
    return error.Message();
  }
  // This records a failure without ending the test, so a table loop goes on to its next row. The
  // empty string returned then fails the caller's comparison too.
  ADD_FAILURE() << "no ParseException for " << json;
  return {};
}

// Reads an object of integer members with the calls a back-end parser makes.
std::vector<std::pair<std::string, int>> IntegerMembers(const std::string& json) {
  JsonReader reader(json);
  std::vector<std::pair<std::string, int>> members;
  // The brace must be consumed before the first ReadKey. ReadKey then gives an empty optional at
  // the closing brace, which ends the loop, and a null member would show up as -1.
  EXPECT_TRUE(reader.ReadObjectStart());
  while (const auto key = reader.ReadKey()) members.emplace_back(key->ToString(), reader.ReadInt().value_or(-1));
  return members;
}

// Commas between members are optional and one before the first member is skipped, but after a
// comma that follows a member a key must come. Arrays are stricter: "[1 2]" is an error in the
// next test.
TEST(JsonReader, ObjectMembersNeedNoCommaButMayNotEndInOne) {
  using Members = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(IntegerMembers("{}"), Members{});
  EXPECT_EQ(IntegerMembers(" {\n\"a\" : 1 , \"b\":2}"), (Members{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(IntegerMembers("{\"a\":1 \"b\":2}"), (Members{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(IntegerMembers("{,\"a\":1}"), (Members{{"a", 1}}));
  EXPECT_EQ(ParseErrorOf("{\"a\":1,}", [](JsonReader& r) { r.ReadDictionary(); }),
            "Unexpected token 'ObjectEnd' expected 'Text'");
}

TEST(JsonReader, StructuralErrorsNameTheTokens) {
  // An expected set that starts with Null comes from a call that also takes null for its value.
  // For a misspelt literal the quoted index is that of its first character, so " tree" reports 1,
  // after the blank. In the row with an escaped last quote the string never closes, so it is
  // unbalanced like one with no quote at all.
  const struct {
    const char* json;
    std::function<void(JsonReader&)> read;
    const char* message;
  } cases[] = {
      {"[1,]", [](JsonReader& r) { r.ReadList(); }, "Unexpected token: ArrayEnd"},
      {"[1 2]", [](JsonReader& r) { r.ReadList(); }, "Unexpected token 'Number' expected 'Comma'"},
      {"{\"a\" 1}", [](JsonReader& r) { r.ReadDictionary(); }, "Unexpected token 'Number' expected 'Colon'"},
      {"[1]", [](JsonReader& r) { r.ReadObjectStart(); }, "Unexpected token 'ArrayBegin' expected 'Null, ObjectBegin'"},
      {"true", [](JsonReader& r) { r.ReadInt(); }, "Unexpected token 'True' expected 'Null, Number'"},
      {"x", [](JsonReader& r) { r.ReadString(); }, "Unexpected token 'Undefined' expected 'Null, Text'"},
      {":", [](JsonReader& r) { r.IgnoreObject(); }, "Unexpected token: Colon"},
      {"  ", [](JsonReader& r) { r.Next(); }, "Cannot get token"},
      {"", [](JsonReader& r) { r.Peek(); }, "Cannot peek token"},
      {"nil", [](JsonReader& r) { r.ReadNull(); }, "Unexpected string when null expected at '0'"},
      {" tree", [](JsonReader& r) { r.ReadBool(); }, "Unexpected string when bool expected at '1'"},
      {"\"abc", [](JsonReader& r) { r.ReadString(); }, "Unbalanced input string"},
      {"\"ab\\\"", [](JsonReader& r) { r.ReadString(); }, "Unbalanced input string"},
      {"\"ab\\", [](JsonReader& r) { r.ReadString(); }, "Unbalanced input string"},
      {"\"", [](JsonReader& r) { r.ReadString(); }, "Dummy input string"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseErrorOf(c.json, c.read), c.message) << c.json;
}

TEST(JsonReader, AStringEndsAtTheFirstQuoteThatNoBackslashEscapes) {
  // The raw literal keeps the backslashes as JSON sees them. The first string ends in an escaped
  // backslash, so the quote after it closes the string; a check of just the one preceding
  // character would run on past it.
  JsonReader reader(R"(["a\\", "\"", "x\\\"y", "", "\u0041\\", "plain"])");
  std::vector<std::string> texts;
  std::vector<std::int32_t> rawLengths;
  std::vector<std::int32_t> lengths;
  ASSERT_TRUE(reader.ReadArrayStart());
  ASSERT_TRUE(reader.ReadArrayInitial());
  // ReadArrayInitial has already confirmed a first element, so the body runs before ReadArrayNext
  // is asked for another.
  do {
    const JsonString text = *reader.ReadString();
    texts.push_back(text.ToString());
    rawLengths.push_back(text.EscapedLength());
    lengths.push_back(text.Length());
  } while (reader.ReadArrayNext());
  EXPECT_EQ(texts, (std::vector<std::string>{"a\\", "\"", "x\\\"y", "", "A\\", "plain"}));
  EXPECT_EQ(rawLengths, (std::vector<std::int32_t>{3, 2, 6, 0, 8, 5}));
  EXPECT_EQ(lengths, (std::vector<std::int32_t>{2, 1, 4, 0, 2, 5}));
}

// The token table is fixed at compile time; its white space is the class library's.
TEST(JsonReader, WhiteSpaceBetweenTokensIsTheClassLibrarysWhiteSpace) {
  // The loop covers code units 0 to 255. Converting the unit to int makes a failure print its
  // number, not an unprintable character.
  for (char16_t c = 0; c < 256; ++c) {
    EXPECT_EQ(JsonLookupTables::TokenOf(c) == JsonToken::Whitespace, sys::IsWhiteSpace(c)) << int{c};
  }
}

// Seven nulls are read by different calls. Each call must consume its null and still leave the
// reader able to step to the next element, so a null counts as an element and just the last
// ReadArrayNext gives false.
TEST(JsonReader, NullStandsForEveryOptionalValue) {
  JsonReader reader("[null, null, null, null, null, null, null]");
  ASSERT_TRUE(reader.ReadArrayStart());
  EXPECT_TRUE(reader.ReadArrayInitial());
  // False means that a null was read in place of the object. There is then no body to walk, and
  // the next call is the enclosing array's ReadArrayNext.
  EXPECT_FALSE(reader.ReadObjectStart());
  EXPECT_TRUE(reader.ReadArrayNext());
  EXPECT_FALSE(reader.ReadArrayStart());
  EXPECT_TRUE(reader.ReadArrayNext());
  EXPECT_EQ(reader.ReadInt(), std::nullopt);
  EXPECT_TRUE(reader.ReadArrayNext());
  EXPECT_EQ(reader.ReadString(), std::nullopt);
  EXPECT_TRUE(reader.ReadArrayNext());
  EXPECT_EQ(reader.ReadBool(), std::nullopt);
  EXPECT_TRUE(reader.ReadArrayNext());
  EXPECT_EQ(reader.ReadDictionary(), nullptr);
  EXPECT_TRUE(reader.ReadArrayNext());
  EXPECT_EQ(reader.ReadList(), nullptr);
  EXPECT_FALSE(reader.ReadArrayNext());
}

TEST(JsonReader, ReadObjectGivesPlainData) {
  // "m" occurs twice: first as an array, then as an object. The map ends up with two entries, and
  // "m" holds the object.
  JsonReader reader(R"({"m": [1, "t\u0041", true, false, null, {}], "m2": -2.5, "m": {"k": []}})");
  const LooseMapPtr map = reader.ReadDictionary();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->Size(), 2u);
  EXPECT_EQ(map->begin()->first, "m");  // a repeated key keeps its place and takes the last value
  // Two things are checked before use: the pointer that As returns and the map pointer it refers
  // to.
  const LooseMapPtr* inner = map->Find("m")->As<LooseMapPtr>();
  ASSERT_TRUE(inner && *inner);
  const LooseListPtr* empty = (*inner)->Find("k")->As<LooseListPtr>();
  ASSERT_TRUE(empty && *empty);
  EXPECT_TRUE((*empty)->empty());
  EXPECT_EQ(*map->Find("m2")->As<double>(), -2.5);

  // The array under the first "m" was replaced above, so the conversion of list elements needs a
  // document of its own.
  JsonReader listReader(R"({"a": [1, "tA", true, null]})");
  const LooseListPtr list = *listReader.ReadDictionary()->Find("a")->As<LooseListPtr>();
  ASSERT_EQ(list->size(), 4u);
  // In loosely typed data an integer literal is held as a double too.
  EXPECT_EQ(*(*list)[0].As<double>(), 1.0);
  EXPECT_EQ(*(*list)[1].As<std::string>(), "tA");
  EXPECT_EQ(*(*list)[2].As<bool>(), true);
  EXPECT_TRUE((*list)[3].IsNull());
}

TEST(JsonReader, IgnoreObjectSkipsExactlyOneValue) {
  // The first element nests brackets and braces and has an escaped quote inside a string. Stopping
  // too early or too late in it would make the following ReadArrayNext fail.
  JsonReader reader(R"([{"a": [1, {"b": "x\"y"}], "c": null}, true, -1.5e2, "s", 7])");
  ASSERT_TRUE(reader.ReadArrayStart());
  ASSERT_TRUE(reader.ReadArrayInitial());
  // Four values are skipped: the object, true, the number and "s". That leaves the reader in front
  // of 7.
  for (int skipped = 0; skipped < 4; ++skipped) {
    reader.IgnoreObject();
    ASSERT_TRUE(reader.ReadArrayNext());
  }
  EXPECT_EQ(reader.ReadInt(), 7);
  EXPECT_FALSE(reader.ReadArrayNext());
}

TEST(JsonReader, ACopyRemembersWhereAValueStarts) {
  JsonReader reader(R"({"data": {"id": 5}, "code": 200})");
  ASSERT_TRUE(reader.ReadObjectStart());
  // Comparing the optional itself is enough: an empty one is unequal to any text, so a missing key
  // fails the assertion without being dereferenced.
  ASSERT_TRUE(reader.ReadKey() == std::string_view("data"));
  // The copy is made after the key and before its value is read, so it can come back to that value
  // later. It has its own position: skipping the value in the original does not move it.
  JsonReader dataReader(reader);
  reader.IgnoreObject();
  ASSERT_TRUE(reader.ReadKey() == std::string_view("code"));
  EXPECT_EQ(reader.ReadInt(), 200);

  ASSERT_TRUE(dataReader.ReadObjectStart());
  ASSERT_TRUE(dataReader.ReadKey() == std::string_view("id"));
  EXPECT_EQ(dataReader.ReadInt(), 5);
}

TEST(JsonReader, AStartOffsetSkipsWhatComesBefore) {
  // Offset 8 is the '4': "garbage" fills units 0 to 6 and the blank is unit 7.
  JsonReader reader("garbage 42", 8);
  EXPECT_EQ(reader.ReadInt(), 42);
  // The text has three units, so 4 lies beyond its end.
  EXPECT_THROW(JsonReader("abc", 4), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(JsonReader("abc", -1), sys::ArgumentOutOfRangeException);
}

TEST(JsonReader, ErrorsReportLineColumnContextAndLastToken) {
  // The colon after "b" is unit 13, the blank 14 and the x 15. The last line starts at unit 10,
  // which makes position 14 column 4.
  JsonReader reader("{\n\"a\": 1,\n\"b\": x}");
  try {
    reader.ReadDictionary();
    // FAIL records the failure and returns from the test, so the handler below sees only what the
    // reader raised.
    FAIL() << "no error";
  } catch (const ParseException& error) {
    EXPECT_EQ(error.Message(), "Unexpected token: Undefined");
    // Lines and columns both count from zero, so the third line is 2. ToString puts the column
    // first, giving (4,2).
    EXPECT_EQ(error.Location().Line(), 2);
    EXPECT_EQ(error.Location().Column(), 4);  // Peek leaves the position before the blank
    EXPECT_EQ(error.Location().Position(), 14);
    EXPECT_EQ(error.Location().Context(), "{ \"a\": 1, \"b\":^ x}");
    EXPECT_EQ(error.Location().ToString(), "(4,2) { \"a\": 1, \"b\":^ x}");
    // The bad token was merely peeked at, so the last one consumed is still the colon.
    EXPECT_EQ(error.LastToken(), ":");
  }
}

TEST(JsonReader, TheContextWindowSpans32CodeUnitsEachSide) {
  // The bracket is unit 0, the blanks are 1 to 40, and "1 2" takes 41 to 43. At position 44 the 32
  // units before the caret are 12 to 43: 29 blanks and the three characters of "1 2".
  const std::string json = "[" + std::string(40, ' ') + "1 2" + std::string(40, ' ') + "]";
  JsonReader reader(json);
  try {
    reader.ReadList();
    FAIL() << "no error";
  } catch (const ParseException& error) {
    EXPECT_EQ(error.Location().Position(), 44);  // after the second number's first character
    EXPECT_EQ(error.Location().Context(), std::string(29, ' ') + "1 2^" + std::string(32, ' '));
    EXPECT_EQ(error.LastToken(), "2");
  }
}

TEST(TextLocation, CountsFromTheOffsetAndShowsTabsAndLineFeedsAsBlanks) {
  const auto text = std::make_shared<const std::u16string>(u"ab\tc\nde");
  // A context size of 2 cuts the window to two units on each side, while 32 is clipped by the
  // text's ends or by the offset. With offset 3 the context starts at c.
  const struct {
    int offset;
    int position;
    int contextSize;
    const char* expected;
  } cases[] = {
      {0, 6, 2, "(1,1)  d^e"},
      {3, 6, 32, "(1,1) c d^e"},
      {0, 3, 32, "(3,0) ab ^c de"},
      {0, 7, 2, "(2,1) de"},  // at the end of the text there is nothing to put the caret before
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextLocation::Create(text, c.offset, c.position, c.contextSize).ToString(), c.expected) << c.position;
  }
}

TEST(JsonReader, PositionsCountUtf16CodeUnits) {
  JsonReader reader("[\"\xF0\x9F\x98\x80\xC3\xA9\", 5]");  // U+1F600 (two units) and U+00E9
  ASSERT_TRUE(reader.ReadArrayStart());
  ASSERT_TRUE(reader.ReadArrayInitial());
  const std::optional<JsonString> text = reader.ReadString();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->EscapedLength(), 3);
  EXPECT_EQ(text->ToString(), "\xF0\x9F\x98\x80\xC3\xA9");
  // The quotes are units 1 and 5 with three units of text between them, so the reader stands at 6,
  // on the comma.
  EXPECT_EQ(reader.Position(), 6);
}

TEST(JsonReader, ErrorPositionsCountUtf16CodeUnitsOfTheWholeText) {
  // "é" is one unit in two bytes, U+1F600 two units in four: the x stands 7 units in.
  JsonReader reader("[\"\xC3\xA9\xF0\x9F\x98\x80\" x]");
  try {
    reader.ReadList();
    FAIL() << "no error";
  } catch (const ParseException& error) {
    EXPECT_EQ(error.Message(), "Unexpected token 'Undefined' expected 'Comma'");
    EXPECT_EQ(error.Location().Position(), 8);
    EXPECT_EQ(error.Location().Column(), 8);
    EXPECT_EQ(error.LastToken(), "x");
    EXPECT_EQ(error.Location().Text()->size(), 9u);
  }
  // The offending token has been consumed when the error is raised: Position is just past the x,
  // and TokenPosition is where it starts.
  EXPECT_EQ(reader.Position(), 8);
  EXPECT_EQ(reader.TokenPosition(), 7);
  EXPECT_EQ(*reader.Text(), u"[\"\u00E9\U0001F600\" x]");
}

TEST(JsonReader, IllFormedUtf8ReadsAsReplacementCharacters) {
  // The byte FF never occurs in UTF-8. It becomes the single unit U+FFFD on input, so lengths,
  // comparisons and Text() all see the replacement, and the rest of the text still parses.
  JsonReader reader("[\"a\xFF\", 7]");
  ASSERT_TRUE(reader.ReadArrayStart());
  ASSERT_TRUE(reader.ReadArrayInitial());
  const std::optional<JsonString> text = reader.ReadString();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->ToString(), "a\xEF\xBF\xBD");
  EXPECT_EQ(text->Length(), 2);
  EXPECT_TRUE(*text == "a\xEF\xBF\xBD");
  EXPECT_EQ(*reader.Text(), u"[\"a\uFFFD\", 7]");
  ASSERT_TRUE(reader.ReadArrayNext());
  EXPECT_EQ(reader.ReadInt(), 7);
}

TEST(JsonReader, LentSlicesOutliveTheirReaderAndCopiesGoOnTheirOwn) {
  std::vector<JsonString> kept;
  // Each emplace in the loop replaces the earlier value, so after the block this holds the value
  // of "second".
  std::optional<JsonString> moved;
  {
    JsonReader reader(R"({"first": "one", "second": "two\n"})");
    ASSERT_TRUE(reader.ReadObjectStart());
    while (auto key = reader.ReadKey()) {
      kept.push_back(*key);  // a copy holds the text itself
      moved.emplace(std::move(*reader.ReadString()));  // so does a move
    }
    JsonReader copy(reader);  // a copy of the reader lends on its own
  }
  // The reader is gone from here on, so the slices must keep the shared text alive themselves.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].ToString(), "first");
  EXPECT_EQ(kept[1].ToString(), "second");
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->ToString(), "two\n");
  // The offset is that of the first character after the opening quote: the quote is unit 27 and
  // the t is 28. The base string is the whole document with its escapes unresolved.
  EXPECT_EQ(moved->Offset(), 28);
  EXPECT_EQ(*moved->BaseString(), u"{\"first\": \"one\", \"second\": \"two\\n\"}");
}

TEST(JsonReader, CopiedSlicesGoToAnotherThreadWhileTheReaderLendsOn) {
  std::string json = "[";
  for (int i = 0; i < 200; ++i) json += (i == 0 ? "\"" : ",\"") + std::to_string(i) + "\"";
  json += "]";
  std::vector<JsonString> copies;
  std::string seen;
  // Declared outside the block, so that the thread can outlive the reader, and after the two
  // containers it works on.
  std::thread worker;
  {
    JsonReader reader(json);
    ASSERT_TRUE(reader.ReadArrayStart());
    ASSERT_TRUE(reader.ReadArrayInitial());
    // ReadArrayNext sits in the loop's step, so it also runs after the hundredth string and leaves
    // the reader in front of "100".
    for (int i = 0; i < 100; ++i, reader.ReadArrayNext()) copies.push_back(*reader.ReadString());
    // The worker reads and lets go of its copies while this thread lends and returns slices of the same text.
    worker = std::thread([&copies, &seen] {
      // Until the join below, the vector and the string belong to the worker; the main thread
      // touches neither.
      for (const JsonString& copy : copies) seen += copy.ToString();
      copies.clear();
    });
    std::int32_t lentLength = 0;
    do lentLength += reader.ReadString()->Length();
    while (reader.ReadArrayNext());
    // The remaining strings are "100" to "199", three characters each. A fatal assertion here
    // would return with the thread still joinable, and destroying it then ends the program.
    EXPECT_EQ(lentLength, 100 * 3);
  }
  // The join comes after the reader's destruction, so the worker may still be using its copies
  // when the reader goes away.
  worker.join();
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += std::to_string(i);
  EXPECT_EQ(seen, expected);
}

TEST(JsonReader, ReadsUtf16TextWithLoneSurrogatesAsItsUnits) {
  const auto text = std::make_shared<const std::u16string>(u"[\"a\xD83D\", \"\xD83D\xDE00\"]");
  JsonReader reader(text);
  // This compares pointers: the reader must hold the very text it was given, not a copy.
  EXPECT_EQ(reader.Text(), text);
  ASSERT_TRUE(reader.ReadArrayStart());
  ASSERT_TRUE(reader.ReadArrayInitial());
  const JsonString lone = *reader.ReadString();
  // As UTF-16 the lone surrogate survives; converted to UTF-8 it becomes U+FFFD.
  EXPECT_EQ(lone.ToUtf16String(), u"a\xD83D");
  EXPECT_EQ(lone.ToString(), "a\xEF\xBF\xBD");
  // The hash takes the surrogate itself, not its replacement: (33 + 97) * 33 + 55357 = 59647.
  EXPECT_EQ(lone.GetHashCode(), (33 + 'a') * 33 + 0xD83D);
  ASSERT_TRUE(reader.ReadArrayNext());
  const JsonString pair = *reader.ReadString();
  EXPECT_EQ(pair.ToString(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(pair.EscapedLength(), 2);
  // The two slices come from different readers, one over UTF-16 text and one over UTF-8, and
  // compare equal by their units.
  EXPECT_TRUE(pair == JsonReader("\"\xF0\x9F\x98\x80\"").ReadString().value());
  EXPECT_EQ(reader.Position(), 11);
}

TEST(JsonReader, UnclassifiableInputIsAnIndexErrorNotAParseError) {
  // Two kinds of input end this way: literals and numbers cut off by the end of the text, and
  // U+20AC where a token or the end of a number is expected. "1." fails here for want of a next
  // character.
  const struct {
    const char* json;
    std::function<void(JsonReader&)> read;
  } cases[] = {
      {"\xE2\x82\xAC", [](JsonReader& r) { r.ReadObject(); }},  // U+20AC where a token is expected
      {"nul", [](JsonReader& r) { r.ReadNull(); }},
      {"tru", [](JsonReader& r) { r.ReadBool(); }},
      {"1.", [](JsonReader& r) { r.ReadDouble(); }},
      {"1e", [](JsonReader& r) { r.ReadDouble(); }},
      {"1e-", [](JsonReader& r) { r.ReadDouble(); }},
      {"12\xE2\x82\xAC", [](JsonReader& r) { r.ReadInt(); }},
  };
  for (const auto& c : cases) {
    JsonReader reader(c.json);
    EXPECT_THROW(c.read(reader), sys::IndexOutOfRangeException) << c.json;
  }
}

TEST(JsonReader, NestingDeeperThanTheLimitIsRefused) {
  // Depth 3 gives "[[[]]]".
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NO_THROW(JsonReader(nested(JsonReader::MaxDepth)).ReadList());
  EXPECT_NO_THROW(JsonReader(nested(JsonReader::MaxDepth)).IgnoreObject());
  const std::string tooDeep = nested(JsonReader::MaxDepth + 1);
  const std::string expected = "The JSON nesting exceeds the maximum depth of 256";
  EXPECT_EQ(ParseErrorOf(tooDeep, [](JsonReader& r) { r.ReadObject(); }), expected);
  EXPECT_EQ(ParseErrorOf(tooDeep, [](JsonReader& r) { r.IgnoreObject(); }), expected);
  // A std::function, unlike an auto lambda, can be captured by the lambda that calls it again. The
  // recursion runs through the caller's own parser, so the depth limit has to hold there as well
  // as in the reader's own recursive calls.
  const std::function<int(JsonReader&)> depthOf = [&](JsonReader& r) {
    const auto children = JsonReaderUtils::ParseList(r, depthOf);
    int deepest = 0;
    // An empty array has no children, so its depth is 0 + 1 = 1.
    for (int child : children.value_or(std::vector<int>{})) deepest = std::max(deepest, child);
    return deepest + 1;
  };
  EXPECT_EQ(ParseErrorOf(tooDeep, [&](JsonReader& r) { depthOf(r); }), expected);
}

TEST(JsonReaderUtils, ParsesEachValueWithTheGivenParser) {
  // "b" is repeated: it stays the first entry and takes the later value [3].
  JsonReader reader(R"({"b": [1, 2], "a": null, "b": [3]})");
  const auto parsed = JsonReaderUtils::ParseDictionary(
      reader, [](JsonReader& r) { return JsonReaderUtils::ParseList(r, [](JsonReader& e) { return *e.ReadInt(); }); });
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->Size(), 2u);
  EXPECT_EQ(parsed->begin()->first, "b");
  // The inner parser gives an optional list, so the map's values are optionals, and a null member
  // is present with an empty value.
  EXPECT_EQ(*parsed->Find("b"), std::optional(std::vector<int>{3}));
  EXPECT_EQ(*parsed->Find("a"), std::nullopt);
  JsonReader nullReader("null");
  EXPECT_EQ(JsonReaderUtils::ParseList(nullReader, [](JsonReader& e) { return e.ReadInt(); }), std::nullopt);
}

// A reader that collects its errors instead of raising its own exception type still stops at the first.
class RecordingReader : public JsonReader {
 public:
  using JsonReader::JsonReader;
  std::vector<std::string> errors;

 protected:
  // This returns normally, so stopping the read cannot depend on the override throwing.
  void ThrowError(const std::string& message) override { errors.push_back(message); }
};

TEST(JsonReader, AnErrorOverrideSeesEveryErrorAndTheReadStillStops) {
  RecordingReader reader("[1 2]");
  // The base reader still raises ParseException after the override returns, and the override is
  // called just once.
  EXPECT_THROW(reader.ReadList(), ParseException);
  EXPECT_EQ(reader.errors, std::vector<std::string>{"Unexpected token 'Number' expected 'Comma'"});
}

TEST(JsonToken, SetsAreWrittenAsTheirNamesInAscendingOrder) {
  using Qalvi::Core::JsonUtil::ToString;
  EXPECT_EQ(ToString(JsonToken::Undefined), "Undefined");
  // 66 is 2 + 64, so two flags are set and the lower one is named first.
  EXPECT_EQ(ToString(static_cast<JsonToken>(66)), "Null, ObjectBegin");
  // The operands are in the opposite order to the output: names follow the flag values, not the
  // order of writing.
  EXPECT_EQ(ToString(JsonToken::Comma | JsonToken::Whitespace), "Whitespace, Comma");
}

}  // namespace
