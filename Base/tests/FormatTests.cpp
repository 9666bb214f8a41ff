/*
 * Checks composite formatting, where items such as {index,width:format} in a text are replaced by
 * arguments. Tables cover well-formed and malformed texts, and separate tests cover the argument
 * types, the unit in which width is counted and the two different error messages. Arguments are
 * passed as a span or list of sys::Object, or directly as plain values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Base/Format.h"

namespace {

enum class Colour { Red, Green };
// The value needs more than 32 bits, so narrowing the enum to int on its way to text would lose
// it.
enum class Wide : long long { Big = 1LL << 40 };

struct Named {
  std::string ToString() const { return "named"; }
};

struct FormatCase {
  const char* format;
  const char* expected;
};

TEST(Format, CompositeItems) {
  // The fourth argument is an empty Object; it formats as no text but is still padded to a
  // requested width.
  const std::vector<sys::Object> args = {sys::Object(42), sys::Object("text"), sys::Object(3.5), sys::Object()};
  // A positive width pads on the left, a negative one on the right, and longer text is never cut.
  // In "[{0 , -4 :D3}]" the format applies first, 42 to "042", and then the width adds one space.
  // "{{{0}}}" reads as an escaped brace, the item and another escaped brace, giving "{42}".
  const FormatCase cases[] = {
      {"plain", "plain"},
      {"{0}", "42"},
      {"{1} and {0}", "text and 42"},
      {"{0}{0}", "4242"},
      {"[{0,5}]", "[   42]"},
      {"[{0,-5}]", "[42   ]"},
      {"[{1,2}]", "[text]"},
      {"[{0 , -4 :D3}]", "[042 ]"},
      {"{0:X4}", "002A"},
      {"{2:0.00}", "3.50"},
      {"{{0}}", "{0}"},
      {"{{{0}}}", "{42}"},
      {"}}{{", "}{"},
      {"[{3}]", "[]"},
      {"[{3,3}]", "[   ]"},
      {"{0:}", "42"},
  };
  for (const auto& c : cases) EXPECT_EQ(sys::Format(c.format, std::span<const sys::Object>(args)), c.expected) << c.format;
}

TEST(Format, MalformedTextThrowsFormatException) {
  // The two entries with 1000000 are well formed by shape but too large as index or width; such an
  // index counts as malformed text, not as one beyond the arguments.
  const char* malformed[] = {"{",     "}",      "{0",     "{0,}",  "{0,-}", "{a}",     "{ 0}",
                             "{-1}",  "x}y",    "{0:{}}", "{0 x}", "{0,5x}", "{1000000}", "{0,1000000}"};
  for (const char* format : malformed) {
    try {
      sys::Format(format, {sys::Object(1)});
      // Records a failure without throwing, so the loop goes on to the remaining texts.
      ADD_FAILURE() << format << " did not throw";
    } catch (const sys::FormatException& error) {
      EXPECT_EQ(error.Message(), "Input string was not in a correct format.") << format;
    }
  }
}

TEST(Format, IndexBeyondArgumentsNamesTheArgumentList) {
  // The second text starts with a valid item, and the bad index after it still makes the whole
  // call throw.
  for (const char* format : {"{1}", "{0} {2}"}) {
    try {
      sys::Format(format, {sys::Object(1)});
      ADD_FAILURE() << format << " did not throw";
    } catch (const sys::FormatException& error) {
      EXPECT_EQ(error.Message(),
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
  }
}

TEST(Format, ArgumentsOfEveryKind) {
  // The float has to keep its own precision: widened to double first, 0.1f would print as
  // 0.10000000149011612.
  EXPECT_EQ(sys::Format("{0} {1} {2} {3}", true, 'c', std::string("s"), 0.1f), "True c s 0.1");
  EXPECT_EQ(sys::Format("{0} {1}", 7LL, 8ULL), "7 8");
  EXPECT_EQ(sys::Format("{0}", Named{}), "named");
  EXPECT_EQ(sys::Format("{0}", Colour::Green), "1");
  EXPECT_EQ(sys::Format("{0}", Wide::Big), "1099511627776");
  EXPECT_EQ(sys::Format("{0}", 0.5L), "0.5");
  EXPECT_EQ(sys::Format("{0:yyyy-MM-dd HH:mm:ss}", sys::DateTime(2024, 5, 1, 13, 45, 10)), "2024-05-01 13:45:10");
  EXPECT_EQ(sys::Format("{0}", static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(sys::Format("{0}", std::string_view("view")), "view");
}

TEST(Format, AlignmentCountsUtf16Units) {
  // The letter takes two bytes in UTF-8. Padding by units adds 3 - 1 = 2 spaces, where counting
  // bytes would add one.
  EXPECT_EQ(sys::Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");          // é is one unit
  // Four bytes and one code point, but two units, hence 3 - 2 = 1 space.
  EXPECT_EQ(sys::Format("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");  // an emoji is two
}

TEST(Format, ExceptionArgumentGivesTypeAndMessage) {
  const auto error = std::make_exception_ptr(sys::InvalidOperationException("bad state"));
  EXPECT_EQ(sys::Format("{0}", error), "System.InvalidOperationException: bad state");
}

}  // namespace
