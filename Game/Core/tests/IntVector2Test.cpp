/*
 * Covers two small helpers: the equality, hash and text of IntVector2, and the flattening of
 * nested vectors into one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Game/Core/Utils/ArrayUtilities.h"
#include "Game/Core/Utils/IntVector2.h"

namespace Plovix::Game {
namespace {

TEST(IntVector2Test, EqualityHashAndText) {
  EXPECT_EQ((IntVector2{3, -2}), (IntVector2{3, -2}));
  EXPECT_NE((IntVector2{3, -2}), (IntVector2{-2, 3}));
  EXPECT_NE((IntVector2{1, 0}), (IntVector2{1, 1}));
  // x XOR y: mirrored vectors share a hash.
  EXPECT_EQ(std::hash<IntVector2>{}({5, 3}), static_cast<std::size_t>(5 ^ 3));
  // Both orders give 5 ^ 3 = 6, so equal hashes do not mean equal vectors.
  EXPECT_EQ(std::hash<IntVector2>{}({5, 3}), std::hash<IntVector2>{}({3, 5}));
  EXPECT_EQ((IntVector2{4, -1}).ToString(), "[IntVector2: x=4, y=-1]");
}

// The empty row in the middle adds no element and leaves the order of its neighbours alone; an
// empty outer vector gives an empty result.
TEST(ArrayUtilitiesTest, FlattenKeepsRowOrder) {
  const std::vector<std::vector<int>> rows{{1, 2}, {}, {3}, {4, 5}};
  EXPECT_EQ(ArrayUtilities::FlattenArray(rows), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(ArrayUtilities::FlattenArray(std::vector<std::vector<int>>{}).empty());
}

}  // namespace
}  // namespace Plovix::Game
