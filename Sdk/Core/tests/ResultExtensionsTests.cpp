#include <gtest/gtest.h>

#include <string>

#include "Base/Exception.h"
#include "Sdk/Core/Results/CoreErrors.h"
#include "Sdk/Core/Results/ResultExtensions.h"

namespace {

using Qalvi::Core::Util::DeserializationError;
using Qalvi::Core::Util::LoadError;
using Qalvi::Core::Util::Result;
namespace Ext = Qalvi::Core::Util::ResultExtensions;

using IntResult = Result<int, LoadError>;

TEST(ResultExtensions, MapKeepsTheVeryErrorObject) {
  const auto mapped = Ext::Map(IntResult::Success(20), [](int value) { return std::to_string(value * 2); });
  EXPECT_EQ(mapped.SuccessValue(), "40");

  const auto failed = IntResult::Error(LoadError::NotFound, "missing");
  bool called = false;
  const auto mappedFailure = Ext::Map(failed, [&called](int) {
    called = true;
    return 0.5;
  });
  EXPECT_FALSE(called);
  EXPECT_TRUE(failed.IsErrorChecked());
  EXPECT_EQ(mappedFailure.ErrorInfo().get(), failed.ErrorInfo().get());
}

TEST(ResultExtensions, MapErrorKeepsOnlyTheMappedValue) {
  const auto cause = std::make_exception_ptr(sys::FormatException("bad"));
  const auto failed = IntResult::Error(LoadError::InvalidFormat, "old message", nullptr, cause);
  const auto mapped = Ext::MapError(failed, [](LoadError) { return DeserializationError::WrongVersion; });
  EXPECT_EQ(mapped.ErrorValue(), DeserializationError::WrongVersion);
  EXPECT_EQ(mapped.ErrorInfo()->Message(), "WrongVersion");
  EXPECT_EQ(mapped.ErrorInfo()->Exception(), nullptr);

  bool called = false;
  const auto success = Ext::MapError(IntResult::Success(3), [&called](LoadError) {
    called = true;
    return 0;
  });
  EXPECT_FALSE(called);
  EXPECT_EQ(success.SuccessValue(), 3);
}

TEST(ResultExtensions, MatchCallsOneSide) {
  const auto describe = [](const IntResult& result) {
    return Ext::Match(
        result, [](int value) { return "value " + std::to_string(value); },
        [](LoadError error) { return "error " + std::to_string(static_cast<int>(error)); });
  };
  EXPECT_EQ(describe(IntResult::Success(7)), "value 7");
  EXPECT_EQ(describe(IntResult::Error(LoadError::NotFound)), "error -2");

  std::string seen;
  Ext::Match(
      IntResult::Error(LoadError::Unknown), [&seen](int) { seen = "success"; }, [&seen](LoadError) { seen = "error"; });
  EXPECT_EQ(seen, "error");
}

TEST(ResultExtensions, SuccessAccessors) {
  const auto failed = IntResult::Error(LoadError::Unknown);
  EXPECT_EQ(Ext::SuccessOrDefault(failed), 0);
  EXPECT_EQ(Ext::SuccessOrElse(failed, 9), 9);
  EXPECT_EQ(Ext::SuccessOrElse(IntResult::Success(4), 9), 4);
  EXPECT_EQ(Ext::SuccessOrThrow(IntResult::Success(4)), 4);
  try {
    Ext::SuccessOrThrow(failed);
    ADD_FAILURE() << "no exception";
  } catch (const sys::Exception& error) {
    EXPECT_EQ(error.Message(), "Result was not successful.");
  }
}

TEST(ResultExtensions, AndOrPickTheRightOperand) {
  const auto success = IntResult::Success(1);
  const auto other = IntResult::Success(2);
  const auto failure = IntResult::Error(LoadError::NotFound);
  EXPECT_EQ(Ext::And(success, other).SuccessValue(), 2);
  EXPECT_EQ(Ext::And(failure, other).ErrorInfo().get(), failure.ErrorInfo().get());
  EXPECT_EQ(Ext::Or(success, other).SuccessValue(), 1);
  EXPECT_EQ(Ext::Or(failure, other).SuccessValue(), 2);
}

}  // namespace
