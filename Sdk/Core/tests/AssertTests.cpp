#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Core/Preconditions/Assert.h"

namespace {

using Qalvi::Core::Util::Assert;
using Qalvi::Core::Util::AssertionException;

std::string FailureOf(const std::function<void()>& assertion) {
  try {
    assertion();
  } catch (const AssertionException& failure) {
    return failure.Message();
  }
  return "(passed)";
}

TEST(Assert, ThrowsWithTheMessage) {
  EXPECT_EQ(FailureOf([] { Assert::Fail(); }), "Assertion Failed! Should not reach this point.");
  EXPECT_EQ(FailureOf([] { Assert::True(false); }), "Assertion Failed! Statement not true.");
  EXPECT_EQ(FailureOf([] { Assert::False(true, "flag {0}", "up"); }), "Assertion Failed! flag up");
  EXPECT_EQ(FailureOf([] { Assert::Equal(1, 2); }), "Assertion Failed! 1 expected, but 2 actual.");
  EXPECT_EQ(FailureOf([] { Assert::NotEqual(std::optional<int>(), std::optional<int>()); }),
            "Assertion Failed!  is equal to expected.");
  EXPECT_EQ(FailureOf([] { Assert::NotNull(std::shared_ptr<int>()); }),
            "Assertion Failed! Object is null, when it's suppose to be not null.");
  const auto shared = std::make_shared<int>(4);
  EXPECT_EQ(FailureOf([&] { Assert::NotSame(shared, shared); }),
            "Assertion Failed! 4 expected, but is same as 4 actual.");
  EXPECT_EQ(FailureOf([&] { Assert::Same(shared, std::make_shared<int>(4)); }),
            "Assertion Failed! 4 expected, but is not same as 4 actual.");
}

TEST(Assert, PassingAssertionsAreSilent) {
  const auto shared = std::make_shared<int>(4);
  EXPECT_EQ(FailureOf([&] {
              Assert::True(true);
              Assert::Equal(shared, std::make_shared<int>(4));  // pointers compare their targets
              Assert::Equal(std::optional<int>(), std::optional<int>());
              Assert::NotEqual(1, 2);
              Assert::Same(shared, shared);
              Assert::Null(std::shared_ptr<int>());
            }),
            "(passed)");
}

TEST(Assert, CallbackReceivesTheFailureInstead) {
  std::string seen;
  Assert::EnableAssertCallback([&seen](const AssertionException& failure) { seen = failure.Message(); });
  EXPECT_NO_THROW(Assert::Fail());
  Assert::DisableAssertCallback();
  EXPECT_EQ(seen, "Assertion Failed! Should not reach this point.");
  EXPECT_THROW(Assert::Fail(), AssertionException);
}

}  // namespace
