#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Source/Framework/Core/Dictionary/Util.h"
#include "Source/Framework/Core/tests/FixedClock.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

TEST(UtilTest, TimeStampsCountWholeSecondsFromTheUnixStart) {
  const sys::DateTime utc(2024, 5, 1, 12, 0, 0, 999, sys::DateTimeKind::Utc);
  EXPECT_EQ(Util::GetTimestampFromDateTime(utc), 1714564800);
  Core::Testing::FixedClock clock(utc);
  EXPECT_EQ(Util::GetTime(), 1714564800);
  EXPECT_EQ(Util::GetTimestampFromDateTime(sys::DateTime(2024, 5, 1, 12, 0, 0, 0, sys::DateTimeKind::Local)),
            1714564800) << "local times are converted (the fixed clock has no offset)";
}

TEST(UtilTest, RangesAroundACentreRoundUp) {
  const struct {
    int range, center, min, max;
  } cases[] = {{4, 10, 9, 12}, {3, 10, 9, 11}, {1, 0, 0, 0}, {2, -3, -3, -2}};
  for (const auto& c : cases) {
    EXPECT_EQ(Util::GetMinForRange(c.range, c.center), c.min) << c.range << "," << c.center;
    EXPECT_EQ(Util::GetMaxForRange(c.range, c.center), c.max) << c.range << "," << c.center;
  }
}

TEST(UtilTest, GridCellsAreCentredRightAndDownFromTheCorner) {
  const stavo::Vector3 cell = Util::GetPositionForGridIndex(2, 1, -5, 4, 1, 0.5F);
  EXPECT_FLOAT_EQ(cell.x, -5 + 1.5F * 2 + 0.5F);
  EXPECT_FLOAT_EQ(cell.y, 4 - 1.5F - 0.5F);
  EXPECT_FLOAT_EQ(cell.z, 0);
}

TEST(UtilTest, ColoursConvertToAndFromHexadecimalText) {
  EXPECT_EQ(Util::ColorToHex({255, 128, 0, 17}), "FF8000");
  EXPECT_EQ(Util::ColorToHex({0, 10, 171, 255}), "000AAB");
  const Color color = Util::HexToColor("ff8000cc");
  EXPECT_FLOAT_EQ(color.r, 1);
  EXPECT_FLOAT_EQ(color.g, 128 / 255.0F);
  EXPECT_FLOAT_EQ(color.b, 0);
  EXPECT_FLOAT_EQ(color.a, 1);
  for (const char* bad : {"", "FF80", "GG8000", "#FF8000"}) {
    EXPECT_THROW(Util::HexToColor(bad), sys::FormatException) << bad;
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Dictionary
