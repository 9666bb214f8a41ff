/*
 * Checks that a sys::DateTime survives nlohmann JSON without losing a tick, and that other values
 * end in a FormatException.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Source/Framework/Core/Time/Stamp/DateTimeJson.h"

namespace {

TEST(DateTimeJsonTest, RoundTripsToTheTickAsAnIsoString) {
  // The extra 1234567 ticks are 0.1234567 s and fill all seven fraction digits, so rounding to
  // milliseconds would show.
  const sys::DateTime moment(sys::DateTime(2025, 3, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc).Ticks() + 1234567,
                             sys::DateTimeKind::Utc);
  const nlohmann::ordered_json json = moment;
  EXPECT_EQ(json.dump(), "\"2025-03-01T00:00:00.1234567Z\"");
  EXPECT_EQ(json.get<sys::DateTime>(), moment);
  EXPECT_EQ(json.get<sys::DateTime>().Kind(), sys::DateTimeKind::Utc);
}

TEST(DateTimeJsonTest, OtherFormsAreFormatErrors) {
  // The last text has the right shape but month 13.
  for (const char* text : {"42", "\"yesterday\"", "null", "\"2025-13-01T00:00:00Z\""}) {
    EXPECT_THROW(nlohmann::ordered_json::parse(text).get<sys::DateTime>(), sys::FormatException) << text;
  }
}

}  // namespace
