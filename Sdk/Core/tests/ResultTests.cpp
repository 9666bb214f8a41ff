#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreconditionFailures.h"
#include "Sdk/Core/Results/CoreErrors.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Core/Results/ResultHelper.h"

namespace {

using Qalvi::Core::testing::PreconditionFailures;
using Qalvi::Core::Util::ErrorInfo;
using Qalvi::Core::Util::LoadError;
using Qalvi::Core::Util::Result;
using Qalvi::Core::Util::ResultEventArgs;

TEST(Result, ErrorTextNamesTheEnumerationMember) {
  const auto failed = Result<LoadError>::Error(LoadError::NotFound);
  EXPECT_FALSE(failed.PeekSuccessful());
  EXPECT_EQ(failed.ErrorInfo()->Message(), "NotFound");
  EXPECT_EQ(failed.ToString(), "Error: Error=NotFound, Message=NotFound.");
  EXPECT_EQ(Result<>::Success().ToString(), "Success");
  EXPECT_EQ((Result<int, LoadError>::Success(5).ToString()), "Success: 5");
  EXPECT_EQ((Result<int, LoadError>::Error(LoadError::Unknown, "lost").ToString()),
            "Error: Error=Unknown, Message=lost.");
}

TEST(Result, ReadingTheOutcomeMarksItChecked) {
  const auto failed = Result<LoadError>::Error(LoadError::Unknown);
  EXPECT_FALSE(failed.IsErrorChecked());
  failed.PeekSuccessful();
  failed.ToString();
  EXPECT_FALSE(failed.IsErrorChecked());
  EXPECT_FALSE(failed.IsSuccessful());
  EXPECT_TRUE(failed.IsErrorChecked());

  auto copy = failed;
  EXPECT_FALSE(copy.ResetErrorCheck().IsErrorChecked());
  EXPECT_EQ(copy.ErrorValue(), LoadError::Unknown);
  EXPECT_TRUE(copy.IsErrorChecked());

  auto dropped = Qalvi::Core::Util::ResultHelper::DropErrors(Result<LoadError>::Error(LoadError::NotFound));
  EXPECT_TRUE(dropped.IsErrorChecked());
}

TEST(Result, ValuesThatDoNotExistAreLoggedDefaults) {
  PreconditionFailures failures;
  const auto success = Result<LoadError>::Success();
  EXPECT_EQ(static_cast<int>(success.ErrorValue()), 0);
  EXPECT_FALSE(success.IsErrorChecked());
  EXPECT_TRUE(Result<>::Success().ErrorValue().IsNull());

  const auto failed = Result<std::string, LoadError>::Error(LoadError::NotFound);
  EXPECT_EQ(failed.SuccessValue(), "");
  EXPECT_FALSE(failed.IsErrorChecked());
  EXPECT_EQ(failed.GetValueOrDefaultOnError(), "");
  EXPECT_TRUE(failed.IsErrorChecked());

  const std::vector<std::string> expected = {"Precondition Failed! Statement is not false.",
                                             "Precondition Failed! Statement is not false.",
                                             "Precondition Failed! Statement is not true."};
  EXPECT_EQ(failures.Texts(), expected);
}

TEST(Result, ErrorFromReceivedInformationSharesIt) {
  const auto received = Result<LoadError>::Error(LoadError::InvalidFormat, "bad header");
  const auto passedOn = Result<>::Error(received.ErrorInfo());
  EXPECT_EQ(passedOn.ErrorInfo().get(), received.ErrorInfo().get());
  EXPECT_EQ(passedOn.ErrorValue().ToString(), "InvalidFormat");

  const auto wrapped = Result<>::Error(sys::Object("outer"), std::nullopt, received.ErrorInfo());
  EXPECT_EQ(wrapped.ErrorInfo()->InnerError().get(), received.ErrorInfo().get());
}

class AnyErrorSubscription : public ::testing::Test {
 protected:
  void SetUp() override {
    subscription_ = Result<>::AnyError().Subscribe([this](const Result<>& sender, const ResultEventArgs& args) {
      seen_.push_back(&sender == &args.Result() ? sender.ErrorInfo()->Message() : "wrong sender");
    });
  }
  void TearDown() override { Result<>::AnyError().Unsubscribe(subscription_); }

  std::vector<std::string> seen_;
  sys::SubscriptionId subscription_ = 0;
};

TEST_F(AnyErrorSubscription, EveryFailedConstructionIsAnnouncedOnce) {
  Result<>::Success();
  Result<LoadError>::Success();
  Result<int, LoadError>::Success(1);
  EXPECT_TRUE(seen_.empty());

  Result<>::Error(sys::Object("a"));
  const auto typed = Result<LoadError>::Error(LoadError::NotFound);
  EXPECT_EQ(seen_.size(), 2u);  // before the factory returned
  Result<int, LoadError>::Error(typed.ErrorInfo());
  const auto copy = typed;  // copies are not new failures
  EXPECT_EQ(seen_, (std::vector<std::string>{"a", "NotFound", "NotFound"}));
}

TEST(Result, NothingIsTrackedHere) {
  Result<>::TrackAllResults(true);
  Result<>::Error(sys::Object("x"));
  Result<>::TrackAllResults(false);
  EXPECT_TRUE(Result<>::DrainTrackedResults().empty());
}

}  // namespace
