/*
 * Drives a JsonWriter over a local string and compares the exact text left there, so a change of
 * one comma, tab or escape fails a test. Written returns what a callback wrote, in compact or
 * pretty form; MisuseOf returns the message of the error a callback provoked. Both make a new
 * writer per call, so no nesting state passes from one check to the next. The tests go from layout
 * through scalar and keyed values to escaping, nesting errors and floating-point text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace {

using Qalvi::Core::JsonUtil::JsonWriter;

// Holds no value, so writing it, alone or under a key, must give null and not an empty string.
const std::optional<std::string> kMissingText;

std::string Written(bool prettyPrint, const std::function<void(JsonWriter&)>& write) {
  std::string output;
  JsonWriter writer(output, prettyPrint);
  write(writer);
  return output;
}

// The message of the invalid-operation error that writing raises.
std::string MisuseOf(const std::function<void(JsonWriter&)>& write) {
  std::string output;
  JsonWriter writer(output, false);
  try {
    // Only sys::InvalidOperationException is caught below; another kind of exception leaves this
    // function and fails the test.
    write(writer);
  } catch (const sys::InvalidOperationException& error) {
    return error.Message();
  }
  // Stands for a callback that raised nothing, which lets legal sequences sit in the same table as
  // the misuses.
  return "no error";
}

// Sets a value in one call with Put and another in two steps with ObjectKey, the second being an
// array, so the key must accept a container as its value.
void Sample(JsonWriter& w) {
  w.ObjectBegin();
  w.Put("a", 1);
  w.ObjectKey("b");
  w.ArrayBegin();
  w.Write(true);
  w.ArrayEnd();
  w.ObjectEnd();
}

TEST(JsonWriter, SeparatorsAndLayout) {
  EXPECT_EQ(Written(false, Sample), R"({"a":1,"b":[true]})");
  // In pretty form each level adds one tab: the members get one, the array element two, and each
  // closing bracket drops back one. No space follows the colon.
  EXPECT_EQ(Written(true, Sample), "{\n\t\"a\":1,\n\t\"b\":[\n\t\ttrue\n\t]\n}");
  EXPECT_EQ(Written(false,
                    [](JsonWriter& w) {
                      w.ObjectBegin();
                      w.ObjectEnd();
                    }),
            "{}");
  // The line break and indent come with the opening bracket, before it is known whether a member
  // follows, so an empty object still spans three lines.
  EXPECT_EQ(Written(true,
                    [](JsonWriter& w) {
                      w.ObjectBegin();
                      w.ObjectEnd();
                    }),
            "{\n\t\n}");
  EXPECT_EQ(Written(true,
                    [](JsonWriter& w) {
                      // Set before the first bracket, since indentation is written as the
                      // containers open.
                      w.TabString = "  ";
                      w.ArrayBegin();
                      w.Write(1);
                      w.Write(2);
                      w.ArrayEnd();
                    }),
            "[\n  1,\n  2\n]");
  // Values outside a container are separated by a comma too; the writer does not refuse a second
  // one.
  EXPECT_EQ(Written(false,
                    [](JsonWriter& w) {
                      w.Write(1);
                      w.Write(2);
                    }),
            "1,2");
}

TEST(JsonWriter, Values) {
  EXPECT_EQ(Written(false,
                    [](JsonWriter& w) {
                      w.ArrayBegin();
                      w.WriteNull();
                      w.Write(false);
                      w.Write(std::numeric_limits<std::int32_t>::min());
                      w.Write(std::numeric_limits<std::int64_t>::max());
                      w.Write(0.1);
                      w.Write(1e300);
                      w.Write(-0.5f);
                      // JSON has no form for NaN or the infinities, so they come out as null.
                      w.Write(std::numeric_limits<double>::quiet_NaN());
                      w.Write(-std::numeric_limits<float>::infinity());
                      // The cast gives the null pointer a text type, so the call reaches the text
                      // form of Write.
                      w.Write(static_cast<const char*>(nullptr));
                      w.Write(kMissingText);
                      // A literal must come out as text. Without an overload that fits const
                      // char*, C++ would prefer the standard conversion from pointer to bool and
                      // write true.
                      w.Write("x");
                      w.ArrayEnd();
                    }),
            R"([null,false,-2147483648,9223372036854775807,0.1,1E+300,-0.5,null,null,null,null,"x"])");
}

TEST(JsonWriter, PutWritesKeyColonAndValue) {
  EXPECT_EQ(Written(false,
                    [](JsonWriter& w) {
                      w.ObjectBegin();
                      w.PutNull("n");
                      w.Put("b", true);
                      w.Put("l", std::int64_t{-5});
                      w.Put("d", 2.5);
                      w.Put("s", "t");
                      w.Put("m", kMissingText);
                      // Keys go through the same escaping as values; an unescaped quote here would
                      // end the key early.
                      w.Put("q\"", std::string("v"));
                      w.ObjectEnd();
                    }),
            R"({"n":null,"b":true,"l":-5,"d":2.5,"s":"t","m":null,"q\"":"v"})");
}

TEST(JsonWriter, TextIsEscapedAsJsonNeeds) {
  // The slash and the two bytes of U+00E9 pass unchanged, while U+007F and U+0085 are escaped like
  // the controls below U+0020. The expected text is spliced because a raw literal cannot spell
  // bytes in hex.
  EXPECT_EQ(Written(false, [](JsonWriter& w) { w.Write("\t\"\\\x01/\xC3\xA9\b\f\n\r\x7F\xC2\x85"); }),
            R"("\t\"\\\u0001/)"
            "\xC3\xA9"
            R"(\b\f\n\r\u007F\u0085")");
  // Ill-formed UTF-8 becomes U+FFFD rather than passing into the JSON.
  EXPECT_EQ(Written(false, [](JsonWriter& w) { w.Write("a\xFF"); }), "\"a\xEF\xBF\xBD\"");
  // The explicit length keeps the zero byte; built from a plain pointer, the view would end before
  // it and be empty.
  EXPECT_EQ(Written(false, [](JsonWriter& w) { w.Write(std::string_view("\0", 1)); }), R"("\u0000")");
}

TEST(JsonWriter, LongTextIsEscapedAsAWholeWhereverItsCharactersFall) {
  // Each tail lands across the 48th byte after its run of letters, and beyond it the text is long.
  const struct {
    // With 47 letters a two-byte tail fills bytes 48 and 49, so a writer that worked in blocks of
    // 48 would split the character.
    std::size_t letters;
    std::string tail;
    std::string escaped;
  } cases[] = {
      {47, "\xC3\xA9", "\xC3\xA9"},
      {46, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {47, "\xE2\x82" "b", "\xEF\xBF\xBD" "b"},  // one cut-off sequence, one replacement
      {45, "\x80\x80\x80\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {47, "\n\x01", "\\n\\u0001"},
  };
  for (const auto& c : cases) {
    const std::string letters(c.letters, 'a');
    // The letters are repeated after the tail, so the text goes on well past the split: 47 + 2 +
    // 47 = 96 bytes in the first case.
    const std::string text = letters + c.tail + letters;
    const std::string expected = '"' + letters + c.escaped + letters + '"';
    EXPECT_EQ(Written(false, [&](JsonWriter& w) { w.Write(text); }), expected) << c.letters;
    EXPECT_EQ(Written(true, [&](JsonWriter& w) { w.Write(text); }), expected) << c.letters;
    // The same text serves as a key, whose escaping must agree with that of a value.
    EXPECT_EQ(Written(false, [&](JsonWriter& w) { w.ObjectBegin(), w.Put(text, 1), w.ObjectEnd(); }),
              '{' + expected + ":1}")
        << c.letters;
  }
}

TEST(JsonWriter, TextIsEscapedWhereverItsOneCharacterToEscapeFalls) {
  // Texts of every length up to past the short limit, plain or with one character that is escaped or
  // decoded at each place; the plain characters lie next to the ones that are not.
  const struct {
    std::string character;
    std::string escaped;
  } specials[] = {{"\"", "\\\""},      {"\\", "\\\\"},       {std::string(1, '\0'), "\\u0000"},
                  {"\x1F", "\\u001F"}, {"\x7F", "\\u007F"}, {"\xC3\xA9", "\xC3\xA9"}};
  // These are the neighbours of the escaped characters: ! and # lie around the quote, [ and ]
  // around the backslash, the space follows 0x1F and ~ precedes 0x7F. A range check that is off by
  // one would show here.
  const std::string plainCharacters = " !#[]~";
  struct Case {
    std::string text;
    std::string escaped;
  };
  // Length 0 yields just the empty text, and length 52 yields 1 + 52 * 6 = 313 texts.
  for (std::size_t length = 0; length <= 52; ++length) {
    std::string plain;
    for (std::size_t i = 0; i < length; ++i) plain += plainCharacters[i % plainCharacters.size()];
    std::vector<Case> cases = {{plain, plain}};
    for (std::size_t at = 0; at < length; ++at) {
      for (const auto& special : specials) {
        const std::string before = plain.substr(0, at);
        // For the last position this is substr(length), which is valid and empty. The special
        // takes the place of one plain character.
        const std::string after = plain.substr(at + 1);
        cases.push_back({before + special.character + after, before + special.escaped + after});
      }
    }
    for (const Case& c : cases) {
      const std::string quoted = '"' + c.escaped + '"';
      EXPECT_EQ(Written(false, [&](JsonWriter& w) { w.Write(c.text); }), quoted);
      EXPECT_EQ(Written(true, [&](JsonWriter& w) { w.Write(c.text); }), quoted);
      EXPECT_EQ(Written(false,
                        [&](JsonWriter& w) {
                          w.ObjectBegin();
                          // A member goes first, so the key under test follows a comma.
                          w.Put("k", 1);
                          w.Put(c.text, c.text);
                          w.ObjectEnd();
                        }),
                "{\"k\":1," + quoted + ':' + quoted + '}');
    }
  }
}

TEST(JsonWriter, NestingMisuseIsRefused) {
  const struct {
    std::function<void(JsonWriter&)> write;
    const char* message;
  } cases[] = {
      {[](JsonWriter& w) {
         w.ObjectBegin();
         w.Write(5);
       },
       "Attempted to write a value when an object key was expected."},
      {[](JsonWriter& w) {
         w.ObjectBegin();
         // Put completes a pair, so the object expects a key again, just as when it was opened.
         w.Put("a", 1);
         w.Write(5);
       },
       "Attempted to write a value when an object key was expected."},
      {[](JsonWriter& w) {
         w.ObjectBegin();
         w.ObjectKey("a");
         // The inner object waits for a key of its own; the outer key does not carry over.
         w.ObjectBegin();
         w.Write(5);
       },
       "Attempted to write a value when an object key was expected."},
      {[](JsonWriter& w) {
         w.ObjectBegin();
         w.ArrayEnd();
       },
       "Attempted to end an array while inside an object."},
      {[](JsonWriter& w) { w.ArrayEnd(); }, "Attempted to end an array while not in an array."},
      {[](JsonWriter& w) { w.ObjectEnd(); }, "Attempted to end an object while not in an object."},
      {[](JsonWriter& w) {
         w.ArrayBegin();
         w.ObjectEnd();
       },
       "Attempted to end an object while inside an array."},
      {[](JsonWriter& w) {
         // The object is never closed, and leaving it open raises nothing.
         w.ObjectBegin();
         w.ObjectKey("a");
         w.Write(5);
       },
       "no error"},
  };
  for (const auto& c : cases) EXPECT_EQ(MisuseOf(c.write), c.message);
}

TEST(JsonWriter, FloatingValuesAreTheirShortestInvariantText) {
  // The list mixes signed zero, powers of ten around the change to exponent form, the smallest
  // subnormal and the largest double.
  const double doubles[] = {0.0,     -0.0,   1.0,    0.1,     1.0 / 3,  123456789012345.0, 1e15,  1e16,
                            1e17,    1e-4,   1e-5,   2.5e-5,  -7.25e-3, 5e-324,            1e308, 1.7976931348623157e308,
                            512.0,   3.5,    0.83,   1e21,    12345678901234567890.0};
  for (const double value : doubles) {
    EXPECT_EQ(Written(false, [&](JsonWriter& w) { w.Write(value); }), sys::ToInvariantString(value)) << value;
    // Narrowing changes the value: on IEEE floats 1e308 becomes infinity, which is written as
    // null, while 5e-324 becomes zero and stays a number.
    const auto single = static_cast<float>(value);
    const std::string singleText = std::isfinite(single) ? sys::ToInvariantString(single) : "null";
    EXPECT_EQ(Written(true, [&](JsonWriter& w) { w.Write(single); }), singleText) << value;
  }
  EXPECT_EQ(Written(false, [](JsonWriter& w) { w.Write(std::numeric_limits<double>::quiet_NaN()); }), "null");
  EXPECT_EQ(Written(false, [](JsonWriter& w) { w.Write(-std::numeric_limits<float>::infinity()); }), "null");
}

}  // namespace
