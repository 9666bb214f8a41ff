/*
 * Pins down equality and hashing of network lists: order is ignored, but the number of times a
 * name occurs counts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Source/Framework/Services/Compliance/AdNetworkList.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

TEST(AdNetworkList, ListsWithTheSameNamesInAnyOrderAreEqualAndHashAlike) {
  const AdNetworkList a({"admob", "vungle", "tapjoy"});
  const AdNetworkList b({"tapjoy", "admob", "vungle"});
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<AdNetworkList>{}(a), std::hash<AdNetworkList>{}(b));
  EXPECT_NE(a, AdNetworkList({"admob", "vungle"}));
  EXPECT_NE(a, AdNetworkList({"admob", "vungle", "fyber"}));
}

TEST(AdNetworkList, ARepeatedNameMustRepeatOnBothSidesWhicheverSideAsks) {
  const AdNetworkList repeated({"admob", "admob"});
  const AdNetworkList distinct({"admob", "vungle"});
  // Both lists have two entries and each name of the first occurs in the second, so comparing
  // sizes and membership from this side alone would call them equal.
  EXPECT_NE(repeated, distinct);
  EXPECT_NE(distinct, repeated);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
