/*
 * The tests cover two helpers: JSON conversion of integer weight maps, with the error each kind of
 * bad text raises, and a seeded 64-bit random source with inclusive bounds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "Base/Exception.h"
#include "Game/Shell/Utils/Json.h"
#include "Game/Shell/Utils/Random64.h"

namespace Plovix::Shell {
namespace {

TEST(JsonTest, RoundTripsTheWeightMaps) {
  const std::map<std::string, std::int32_t> weights{{"ONE", 5}, {"TWO", -3}};
  // JSON keys are strings, so -1 is written as "-1" and must be read back as a number.
  const std::map<std::int32_t, std::int32_t> dynamicWeights{{-1, 2}, {10, 20}};
  EXPECT_EQ(Json::Serialize(weights), R"({"ONE":5,"TWO":-3})");
  EXPECT_EQ(Json::Serialize(dynamicWeights), R"({"-1":2,"10":20})");
  EXPECT_EQ(Json::Deserialize<decltype(weights)>(Json::Serialize(weights)), weights);
  EXPECT_EQ(Json::Deserialize<decltype(dynamicWeights)>(Json::Serialize(dynamicWeights)), dynamicWeights);
}

TEST(JsonTest, BadTextIsAnError) {
  using Weights = std::map<std::string, std::int32_t>;
  EXPECT_THROW(Json::Deserialize<Weights>("{"), sys::FormatException);
  // 1e400 is beyond the range of a double, so the text fails as a format error although its syntax
  // is valid.
  EXPECT_THROW(Json::Deserialize<Weights>(R"({"a":1e400})"), sys::FormatException);
  // The extra parentheses keep the macro from splitting its argument at the template's comma.
  EXPECT_THROW((Json::Deserialize<std::map<std::int32_t, std::int32_t>>(R"({"x":1})")), sys::FormatException);
  // Well-formed text with a value of the wrong type lets the JSON library's own exception through.
  EXPECT_THROW(Json::Deserialize<Weights>(R"({"a":"b"})"), nlohmann::json::exception);
}

TEST(Random64Test, SameSeedGivesTheSameSequenceWithinTheRange) {
  Random64 first(sys::Random(42));
  Random64 second(sys::Random(42));
  Random64 other(sys::Random(43));
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint64_t value = first.Next(1000, 2000);
    EXPECT_EQ(value, second.Next(1000, 2000));
    EXPECT_GE(value, 1000U);
    EXPECT_LE(value, 2000U);
    // Single draws of two seeds may coincide, so one difference in 100 is enough.
    differs = differs || value != other.Next(1000, 2000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random64Test, RangeBounds) {
  Random64 random(sys::Random(7));
  EXPECT_EQ(random.Next(5, 5), 5U);
  EXPECT_THROW(random.Next(6, 5), sys::ArgumentException);
  EXPECT_EQ(random.Next(0), 0U);
  const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  // Only the lower bound needs checking, as no value can exceed top.
  EXPECT_GE(random.Next(top - 1, top), top - 1);
  random.Next();
}

}  // namespace
}  // namespace Plovix::Shell
