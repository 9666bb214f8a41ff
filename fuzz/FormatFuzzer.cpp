// Composite formatting with fuzzed format strings and arguments: a malformed format or item format is
// a sys::FormatException, never another error; what formats obeys the item's index and width, and
// text with every brace doubled formats to itself.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Base/Format.h"
#include "Base/Utf16.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;

// Drains one provider in a fixed order: up to four arguments, then the index, width and item
// format of a single well-formed item, and last everything left as a free format string. The
// single item is compared with what the argument's own ToString gives. The free string is first
// run only for the kind of exception it raises, then again with its braces doubled, when the exact
// output is known. An exception that no handler here names leaves the entry point and ends the
// run.
constexpr std::int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

sys::Object ArgumentFrom(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 10)) {
    case 0: return sys::Object();
    case 1: return input.ConsumeIntegral<std::int32_t>();
    case 2: return input.ConsumeIntegral<std::int64_t>();
    case 3: return input.ConsumeIntegral<std::uint64_t>();
    case 4: return input.ConsumeFloatingPoint<double>();
    case 5: return input.ConsumeFloatingPoint<float>();
    case 6: return input.ConsumeBool();
    case 7: return input.ConsumeIntegral<char>();
    case 8: return sys::Decimal(input.ConsumeIntegral<std::int64_t>());
    case 9: return sys::DateTime(input.ConsumeIntegralInRange<std::int64_t>(0, kMaxDateTimeTicks),
                                 static_cast<sys::DateTimeKind>(input.ConsumeIntegralInRange(0, 2)));
    default: return input.ConsumeRandomLengthString(64);
  }
}

std::string WithBracesDoubled(const std::string& text) {
  std::string doubled;
  for (const char c : text) {
    doubled += c;
    if (c == '{' || c == '}') doubled += c;
  }
  return doubled;
}

// One item "{index,width:format}" alone formats to the argument's text, padded to the width.
void CheckSingleItem(const std::vector<sys::Object>& args, FuzzedDataProvider& input) {
  // With no arguments, size() - 1 below would wrap round to the largest size_t.
  if (args.empty()) return;
  const auto index = input.ConsumeIntegralInRange<std::size_t>(0, args.size() - 1);
  const int width = input.ConsumeIntegralInRange(-300, 300);
  std::string itemFormat = input.ConsumeRandomLengthString(16);
  // A brace would disturb where the item ends, so such a format is dropped. Index 0, width -5 and
  // format "X" build "{0,-5:X}"; an empty format leaves out the colon too.
  if (itemFormat.find_first_of("{}") != std::string::npos) itemFormat.clear();
  const std::string item = "{" + std::to_string(index) + "," + std::to_string(width) +
                           (itemFormat.empty() ? "" : ":" + itemFormat) + "}";
  std::string text;
  // Only the argument may refuse the item format. Once it has accepted, the Format call below
  // stands outside the try, so a refusal there counts as a failure.
  try {
    text = args[index].ToString(itemFormat);
  } catch (const sys::FormatException&) {
    return;
  }
  const std::string formatted = sys::Format(item, std::span<const sys::Object>(args));
  Require(formatted.find(text) != std::string::npos, "an item holds its argument's text");
  const std::size_t wanted = static_cast<std::size_t>(width < 0 ? -width : width);
  // Width counts UTF-16 units, not bytes, and never truncates: "abc" gives 5 units at width 5 and
  // still 3 at width 2.
  Require(sys::Utf16Length(formatted) == std::max(wanted, sys::Utf16Length(text)), "an item is padded to its width");
  Require(width < 0 ? formatted.starts_with(text) : formatted.ends_with(text), "the width's sign gives the side");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<sys::Object> args;
  for (int count = input.ConsumeIntegralInRange(0, 4); count > 0; --count) args.push_back(ArgumentFrom(input));
  CheckSingleItem(args, input);
  const std::string format = input.ConsumeRemainingBytesAsString();

  try {
    sys::Format(format, std::span<const sys::Object>(args));
  } catch (const sys::FormatException&) {
  }
  // "a{0}" becomes "a{{0}}" and must come back as "a{0}", whatever the arguments are.
  Require(sys::Format(WithBracesDoubled(format), std::span<const sys::Object>(args)) == format,
          "doubled braces format to the text");
  return 0;
}
