/*
 * Pins which enumerators GetFlagsIndividual and GetFlags return for three small flag enums, and in
 * what order. The EnumValues specializations give each enum its list of candidates, so the enums
 * are declared first and the test namespace is opened again after them. Results are compared with
 * ElementsAre, which checks order as well as content. The static_asserts at the end test IsEnum
 * while compiling, so a wrong answer there stops the build.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Sdk/Core/Reflection/EnumUtils.h"
#include "Sdk/Core/Reflection/ReflectionExtensions.h"

namespace Qalvi::Core::EnumUtilsTests {

enum class Letters { None = 0, A = 1, B = 2, AB = 3, C = 4 };
// Declared out of order and with the top bit, to show the ascending unsigned order and no endless
// mask doubling.
enum class Wide : std::uint64_t { Top = 1ull << 63, Low = 1, Mixed = (1ull << 63) | 1 };
// Read as an unsigned byte, Minus is 0xFF, so it has eight bits set and is no single flag.
enum class Signed : std::int8_t { Minus = -1, Zero = 0, One = 1 };

}  // namespace Qalvi::Core::EnumUtilsTests

namespace Qalvi::Core::Util {
template <>
struct EnumValues<EnumUtilsTests::Letters> {
  using L = EnumUtilsTests::Letters;
  // AB is 1 | 2, the only union here: the individual flags leave it out, and GetFlags yields it
  // only when unions are asked for.
  static constexpr std::array Values{L::None, L::A, L::B, L::AB, L::C};
};
template <>
struct EnumValues<EnumUtilsTests::Wide> {
  using W = EnumUtilsTests::Wide;
  // The largest value stands first, so the expected Low, Top, Mixed can't come from list order.
  static constexpr std::array Values{W::Mixed, W::Top, W::Low};
};
template <>
struct EnumValues<EnumUtilsTests::Signed> {
  using S = EnumUtilsTests::Signed;
  static constexpr std::array Values{S::Minus, S::Zero, S::One};
};
}  // namespace Qalvi::Core::Util

namespace Qalvi::Core::EnumUtilsTests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Util::EnumUtils::GetFlags;
using Util::EnumUtils::GetFlagsIndividual;

TEST(EnumUtils, IndividualFlagsAreZeroAndSingleBitsWhateverTheValue) {
  // The argument only picks the enum type: AB and None give the same four values.
  EXPECT_THAT(GetFlagsIndividual(Letters::AB), ElementsAre(Letters::None, Letters::A, Letters::B, Letters::C));
  EXPECT_THAT(GetFlagsIndividual(Letters::None), ElementsAre(Letters::None, Letters::A, Letters::B, Letters::C));
  EXPECT_THAT(GetFlagsIndividual(Wide::Low), ElementsAre(Wide::Low, Wide::Top));
  EXPECT_THAT(GetFlagsIndividual(Signed::One), ElementsAre(Signed::Zero, Signed::One))
      << "-1 counts as all bits set, after the others";
}

TEST(EnumUtils, GetFlagsYieldsTheCandidatesWhoseBitsAreAllSet) {
  // A candidate matches when all its bits are in the value, even if the value itself has no
  // enumerator: 7 contains 3, so AB is listed beside A, B and C. 8 shares no bit with a candidate
  // and gives an empty list, not an error. None matches only when zero is included.
  const struct {
    Letters value;
    bool includeZero;
    bool includeUnions;
    std::vector<Letters> expected;
  } cases[] = {
      {Letters::AB, false, false, {Letters::A, Letters::B}},
      {Letters::AB, true, false, {Letters::None, Letters::A, Letters::B}},
      {Letters::AB, false, true, {Letters::A, Letters::B, Letters::AB}},
      {Letters::AB, true, true, {Letters::None, Letters::A, Letters::B, Letters::AB}},
      {static_cast<Letters>(7), false, true, {Letters::A, Letters::B, Letters::AB, Letters::C}},
      {static_cast<Letters>(5), false, false, {Letters::A, Letters::C}},
      {Letters::None, false, true, {}},
      {Letters::None, true, true, {Letters::None}},
      {static_cast<Letters>(8), false, true, {}},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(GetFlags(c.value, c.includeZero, c.includeUnions), ElementsAreArray(c.expected))
        << static_cast<int>(c.value) << " zero " << c.includeZero << " unions " << c.includeUnions;
  }
  EXPECT_THAT(GetFlags(Wide::Mixed, false, true), ElementsAre(Wide::Low, Wide::Top, Wide::Mixed));
}

static_assert(Util::ReflectionExtensions::IsEnum<Letters>());
static_assert(Util::ReflectionExtensions::IsEnum<const Wide&>());
static_assert(!Util::ReflectionExtensions::IsEnum<int>());

}  // namespace
}  // namespace Qalvi::Core::EnumUtilsTests
