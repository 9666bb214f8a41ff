/*
 * Checks that MultiPreconditions gathers failures instead of stopping at the first: checks are
 * made one after another, then the success flag, count and joined message are read. WithFailures
 * makes numbered failures whose text FailureText rebuilds for the comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "Base/Utf16.h"
#include "Sdk/Core/Preconditions/MultiPreconditions.h"

namespace {

using Qalvi::Core::ErrorHandling::MultiPreconditions;

std::string FailureText(int index) {
  return "Precondition Failed! Statement is not true. check " + std::to_string(index);
}

MultiPreconditions WithFailures(int count) {
  MultiPreconditions checks;
  for (int i = 0; i < count; ++i) checks.True(false, "check {0}", i);
  return checks;
}

TEST(MultiPreconditions, NothingFailed) {
  MultiPreconditions checks;
  EXPECT_TRUE(checks.True(true));
  EXPECT_TRUE(checks.NotNullOrEmpty("x"));
  EXPECT_TRUE(checks.IsSuccessful());
  EXPECT_EQ(checks.ErrorMessage(), "");
  EXPECT_TRUE(checks.AsPreconditionsResult());
}

TEST(MultiPreconditions, JoinsMessagesWithoutTrailingSeparator) {
  MultiPreconditions checks = WithFailures(3);
  EXPECT_FALSE(checks.IsSuccessful());
  EXPECT_EQ(checks.FailCount(), 3u);
  const std::string expected = FailureText(0) + ";\n" + FailureText(1) + ";\n" + FailureText(2);
  EXPECT_EQ(checks.ErrorMessage(), expected);
  EXPECT_EQ(checks.AsPreconditionsResult().ErrorMessage(), expected);
}

TEST(MultiPreconditions, KeepsSixteenMessagesAndCountsTheRest) {
  std::string sixteen;
  // The separator goes before each message but the first, so none trails.
  for (int i = 0; i < 16; ++i) sixteen += (i ? ";\n" : "") + FailureText(i);
  MultiPreconditions checks = WithFailures(20);
  EXPECT_EQ(checks.ErrorMessage(), sixteen + "\n4 additional error messages not included");
  // A failure past the sixteenth changes just the tally: 21 - 16 = 5.
  checks.True(false, "check {0}", 20);
  EXPECT_EQ(checks.ErrorMessage(), sixteen + "\n5 additional error messages not included");
  EXPECT_EQ(checks.FailCount(), 21u);
}

TEST(MultiPreconditions, CutsALongMessageInUtf16Units) {
  MultiPreconditions checks;
  std::string custom;
  for (int i = 0; i < 10000; ++i) custom += "\xC3\xA9";  // é: two bytes, one UTF-16 unit
  checks.True(false, custom);
  const std::string kept = checks.ErrorMessage();
  // The limit includes the dots. That leaves 8189 units: 44 for the fixed lead and 8145 of the
  // 10000 letters.
  EXPECT_EQ(sys::Utf16Length(kept), 8192u);
  EXPECT_EQ(kept.substr(kept.size() - 3), "...");
  EXPECT_EQ(kept.rfind("Precondition Failed! Statement is not true. \xC3\xA9", 0), 0u);
}

TEST(MultiPreconditions, CopyTakenBeforeAFailureDoesNotSeeIt) {
  MultiPreconditions checks;
  const MultiPreconditions before = checks;
  // A default sys::Object counts as null, so this check fails. If copies shared their list of
  // failures, the earlier copy would report it too.
  checks.NotNull(sys::Object());
  EXPECT_TRUE(before.IsSuccessful());
  EXPECT_FALSE(checks.IsSuccessful());
}

}  // namespace
