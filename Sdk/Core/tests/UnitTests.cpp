/*
 * Tests a type with a single value: instances compare equal, hash to 0 and print as "()".
 */
#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Sdk/Core/Results/Unit.h"

namespace {

using Qalvi::Core::Util::Unit;

TEST(Unit, AllUnitsAreEqual) {
  const Unit a, b;
  EXPECT_TRUE(a == b && a <= b && a >= b);
  EXPECT_FALSE(a != b || a < b || a > b);
  EXPECT_EQ(a.GetHashCode(), 0u);
  EXPECT_EQ(a.CompareTo(b), 0);
  EXPECT_EQ(a.ToString(), "()");
  EXPECT_TRUE(a.Equals(sys::Object(b)));
  EXPECT_FALSE(a.Equals(sys::Object(0)));
}

TEST(Unit, ComparesWithAnyValue) {
  const Unit unit;
  // An empty object sorts before a unit, hence 1, while an object of another type cannot be
  // ordered and raises.
  EXPECT_EQ(unit.CompareTo(sys::Object()), 1);
  EXPECT_EQ(unit.CompareTo(sys::Object(Unit())), 0);
  EXPECT_THROW(unit.CompareTo(sys::Object(1)), sys::ArgumentException);
}

}  // namespace
