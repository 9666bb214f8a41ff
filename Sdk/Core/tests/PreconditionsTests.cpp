#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/Object.h"
#include "PreconditionFailures.h"
#include "QLogCapture.h"
#include "Sdk/Core/Preconditions/Preconditions.h"

namespace {

using Qalvi::Core::ErrorHandling::Preconditions;
using Qalvi::Core::ErrorHandling::PreconditionsResult;
using Qalvi::Core::testing::PreconditionFailures;
using Qalvi::Core::testing::QLogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Preconditions, FailureIsLoggedReturnedAndNeverThrown) {
  PreconditionFailures failures;
  std::shared_ptr<int> none;
  const PreconditionsResult failed = Preconditions::NotNull(none);
  EXPECT_FALSE(failed);
  const std::string expected = "Precondition Failed! Object is null when it's supposed to be not null.";
  EXPECT_EQ(failed.ErrorMessage(), expected);
  EXPECT_THAT(failures.Texts(), ElementsAre(expected));

  const PreconditionsResult passed = Preconditions::NotNull(std::make_shared<int>(1));
  EXPECT_TRUE(passed);
  EXPECT_EQ(passed.ErrorMessage(), std::nullopt);
  EXPECT_EQ(failures.Texts().size(), 1u);
}

TEST(Preconditions, CustomMessageFollowsTheDefaultWithItsOwnPlaceholders) {
  PreconditionFailures failures;
  const std::string prefix = "Precondition Failed! Statement is not true.";
  const std::vector<sys::Object> two = {sys::Object("a"), sys::Object(2)};
  const std::vector<sys::Object> none;
  const struct {
    PreconditionsResult result;
    std::string expected;
  } cases[] = {
      {Preconditions::True(false, "value {0} out of range", 7), prefix + " value 7 out of range"},
      {Preconditions::True(false, "{1}{0}", "x", 3.5), prefix + " 3.5x"},
      {Preconditions::True(false, "{0}-{1}", two), prefix + " a-2"},
      {Preconditions::True(false, "plain", none), prefix + " plain"},
      {Preconditions::True(false, "{0} {1} {2}", 1, true, "three"), prefix + " 1 True three"},
      {Preconditions::True(false, ""), prefix},
      {Preconditions::True(false, "", 5), prefix},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.result);
    EXPECT_EQ(c.result.ErrorMessage(), c.expected);
  }
  EXPECT_EQ(failures.Texts().size(), std::size(cases));
}

TEST(Preconditions, EachCheckPassesOnlyOnItsCondition) {
  PreconditionFailures failures;
  int target = 0;
  const int* pointer = &target;
  const int* nullPointer = nullptr;
  const std::function<void()> noFunction;
  const std::optional<std::string> noText;
  const char* nullText = nullptr;
  const struct {
    PreconditionsResult result;
    bool passes;
  } cases[] = {
      {Preconditions::True(true), true},
      {Preconditions::False(false), true},
      {Preconditions::False(true), false},
      {Preconditions::Null(nullPointer), true},
      {Preconditions::Null(pointer), false},
      {Preconditions::Null(sys::Object()), true},
      {Preconditions::NotNull(sys::Object(0)), true},
      {Preconditions::NotNull(noFunction), false},
      {Preconditions::NullStruct(std::optional<int>()), true},
      {Preconditions::NullStruct(std::optional<int>(0)), false},
      {Preconditions::NotNullStruct(std::optional<int>(0)), true},
      {Preconditions::NotNullStruct(std::optional<int>()), false},
      {Preconditions::NullOrEmpty(std::string()), true},
      {Preconditions::NullOrEmpty(noText), true},
      {Preconditions::NullOrEmpty(nullText), true},
      {Preconditions::NullOrEmpty("x"), false},
      {Preconditions::NotNullOrEmpty(std::string("x")), true},
      {Preconditions::NotNullOrEmpty(std::optional<std::string>("")), false},
  };
  int index = 0;
  for (const auto& c : cases) EXPECT_EQ(static_cast<bool>(c.result), c.passes) << "case " << index++;
}

TEST(Preconditions, DefaultMessagesNameTheCheck) {
  EXPECT_EQ(Preconditions::False(true).ErrorMessage(), "Precondition Failed! Statement is not false.");
  EXPECT_EQ(Preconditions::NotNullStruct(std::optional<int>()).ErrorMessage(),
            "Precondition Failed! Nullable struct is null when it's supposed to be not null.");
  EXPECT_EQ(Preconditions::NullOrEmpty("x").ErrorMessage(),
            "Precondition Failed! String is not null or empty when it's supposed to be null or empty.");
  EXPECT_EQ(Preconditions::CheckForFailure(false, "Own check.", "for {0}", "me").ErrorMessage(),
            "Precondition Failed! Own check. for me");
}

TEST(Preconditions, OnlyAMalformedCustomMessageThrows) {
  PreconditionFailures failures;
  EXPECT_THROW(Preconditions::True(false, "value {2}", 7), sys::FormatException);
  EXPECT_NO_THROW(Preconditions::True(true, "value {2}", 7));  // a passing check formats nothing
  EXPECT_THAT(failures.Texts(), IsEmpty());
}

TEST(Preconditions, FailuresAreLoggedAtErrorLevelUnderTheirOwnCategory) {
  QLogCapture log;
  Preconditions::True(false);
  Preconditions::NotNullOrEmpty("", "name {0} for {1}", "x", 2);
  Preconditions::True(true, "not {0}", "logged");
  const auto records = log.Records();
  ASSERT_EQ(records.size(), 2u);
  for (const auto& record : records) {
    EXPECT_EQ(record.level, Qalvi::Core::QLogger::LogLevel::Error);
    EXPECT_EQ(record.name, "Qalvi.Core.ErrorHandling.PreconditionsFail");
  }
  EXPECT_EQ(records[0].message, "Precondition Failed! Statement is not true.");
  EXPECT_EQ(records[1].message,
            "Precondition Failed! String is null or empty when it's supposed to be not null or empty. name x for 2");
}

TEST(Preconditions, CallbackCanBeRemoved) {
  std::vector<std::string> seen;
  Preconditions::EnablePreconditionFailCallback([&seen](const std::string& text) { seen.push_back(text); });
  Preconditions::True(false);
  Preconditions::DisablePreconditionFailCallback();
  Preconditions::True(false);
  EXPECT_THAT(seen, ElementsAre("Precondition Failed! Statement is not true."));
}

}  // namespace
