#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Core::Network {
namespace {

struct IntegerCase {
  const char* number;
  std::optional<std::int64_t> asInt64;
  std::optional<std::int32_t> asInt32;
};

// A number outside the field's range is refused, however it is written; one inside is read as before,
// a fraction cut off.
TEST(JsonMemberRead, IntegerFieldsReadOnlyNumbersTheyCanHold) {
  const IntegerCase cases[] = {
      {"2147483647", 2147483647, 2147483647},
      {"2147483648", 2147483648, std::nullopt},
      {"-2147483649", -2147483649LL, std::nullopt},
      {"9223372036854775807", INT64_MAX, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"-9223372073709551616", std::nullopt, std::nullopt},
      {"1e300", std::nullopt, std::nullopt},
      {"-1e19", std::nullopt, std::nullopt},
      {"9.2233720368547758e18", std::nullopt, std::nullopt},
      {"-9.2233720368547758e18", INT64_MIN, std::nullopt},
      {"42.9", 42, 42},
  };
  for (const IntegerCase& test : cases) {
    SCOPED_TRACE(test.number);
    const auto json = nlohmann::ordered_json::parse(std::string(R"({"n":)") + test.number + "}");
    std::int64_t wide = 7;
    if (test.asInt64) {
      ReadMemberIfPresent(json, "n", wide);
      EXPECT_EQ(wide, *test.asInt64);
    } else {
      EXPECT_THROW(ReadMemberIfPresent(json, "n", wide), sys::FormatException);
    }
    std::optional<std::int32_t> narrow;
    if (test.asInt32) {
      ReadMemberIfPresent(json, "n", narrow);
      EXPECT_EQ(narrow, test.asInt32);
    } else {
      EXPECT_THROW(ReadMemberIfPresent(json, "n", narrow), sys::FormatException);
    }
  }
}

TEST(JsonMemberRead, UnsignedFieldsRefuseNegativeNumbers) {
  std::uint32_t field = 3;
  EXPECT_THROW(ReadMemberIfPresent(nlohmann::ordered_json::parse(R"({"n":-1})"), "n", field), sys::FormatException);
  ReadMemberIfPresent(nlohmann::ordered_json::parse(R"({"n":4294967295})"), "n", field);
  EXPECT_EQ(field, 4294967295U);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network
