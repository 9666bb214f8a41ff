/*
 * Checks that SplitLines cuts at \n, \r and \r\n alike.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/TextLines.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TextLinesTest, EveryLineEndingEndsALineAndAFinalOneAddsNothing) {
  EXPECT_THAT(sys::SplitLines(""), IsEmpty());
  EXPECT_THAT(sys::SplitLines("a"), ElementsAre("a"));
  EXPECT_THAT(sys::SplitLines("a\r\nb\rc\n"), ElementsAre("a", "b", "c"));
  // Two endings, each closing an empty line: \r\n counts once, otherwise there would be three.
  EXPECT_THAT(sys::SplitLines("\n\r\n"), ElementsAre("", ""));
  EXPECT_THAT(sys::SplitLines("a\n\nb"), ElementsAre("a", "", "b"));
}

}  // namespace
