/*
 * Checks how QDK assignment results are turned into the framework's own ULMAssignments, and how
 * these survive being written to JSON and read back. The tests build a QDK result, convert it and
 * then look at flags, error numbers and nested tables. Errors are kept on two levels: one for the
 * whole answer and one for each assignment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Source/Framework/Services/Compliance/ULM/ULMAssignments.h"
#include "Source/Framework/Services/Compliance/tests/ULMTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using ::testing::Optional;
using Qalvi::Core::Util::ErrorInfo;

// The answer as a whole succeeds even though one of its two assignments failed; the failure stays
// with that entry.
TEST(ULMAssignmentsTest, ASuccessfulAnswerKeepsEveryAssignmentWithItsVariables) {
  ULM::ULMAssignments table;
  table.emplace("all_games_ua_compliance", Assigned("all_games_ua_compliance", "CMP_UK", {{"isUK", "true"}}));
  table.emplace("ccpa_all_games", FailedAssignment(ULM::AssignmentError::VariantNotFound, "no variant"));
  // The source result is destroyed at the end of this statement, so the converted object must own
  // all it needs for the checks below.
  const auto converted = ULMAssignments::FromQdkULMAssignments(std::make_unique<ULM::AssignmentsResult>(table).get());

  ASSERT_TRUE(converted);
  EXPECT_TRUE(converted->IsSuccessful);
  EXPECT_EQ(converted->ErrorValue, 0);
  EXPECT_EQ(converted->ErrorInfo, nullptr);
  ASSERT_TRUE(converted->Assignments);
  ASSERT_EQ(converted->Assignments->size(), 2u);

  const auto& ua = converted->Assignments->at("all_games_ua_compliance");
  EXPECT_TRUE(ua->IsSuccessful);
  EXPECT_THAT(ua->Experiment, Optional(std::string("all_games_ua_compliance")));
  EXPECT_THAT(ua->Variant, Optional(std::string("CMP_UK")));
  ASSERT_TRUE(ua->Variables);
  EXPECT_EQ(ua->Variables->at("isUK"), "true");

  const auto& ccpa = converted->Assignments->at("ccpa_all_games");
  EXPECT_FALSE(ccpa->IsSuccessful);
  // VariantNotFound arrives as its number, -11, both on the assignment and in its error details.
  EXPECT_EQ(ccpa->ErrorValue, -11);
  ASSERT_TRUE(ccpa->ErrorInfo);
  EXPECT_EQ(ccpa->ErrorInfo->Error, -11);
  EXPECT_EQ(ccpa->ErrorInfo->Message, "no variant");
}

TEST(ULMAssignmentsTest, AFailedAnswerCarriesTheServiceErrorAndNoTable) {
  const auto failed = FailedAssignments(ULM::ULMServiceError::QidNotFound, "who are you");
  const auto converted = ULMAssignments::FromQdkULMAssignments(&failed);
  ASSERT_TRUE(converted);
  EXPECT_FALSE(converted->IsSuccessful);
  EXPECT_EQ(converted->ErrorValue, -105);
  // A failed answer has no table at all, which differs from an empty one, so callers must test for
  // it before reading.
  EXPECT_FALSE(converted->Assignments);
  ASSERT_TRUE(converted->ErrorInfo);
  EXPECT_EQ(converted->ErrorInfo->Message, "who are you");
  EXPECT_EQ(ULMAssignments::FromQdkULMAssignments(nullptr), nullptr);
}

// The inner error holds a text instead of a number and becomes NonIntegerError, while the outer
// -42 is kept. Messages and nesting survive in both cases.
TEST(ULMAssignmentsTest, AnUntypedErrorKeepsIntegersOnlyAndItsInnerErrors) {
  const auto inner = std::make_shared<const ErrorInfo<>>(sys::Object(std::string("not a number")), "inner");
  const auto outer = std::make_shared<const ErrorInfo<>>(sys::Object(std::int32_t{-42}), "outer", inner);
  const auto converted = ULMErrorInfo::FromQdkULMErrorInfo(outer);
  ASSERT_TRUE(converted);
  EXPECT_EQ(converted->Error, -42);
  ASSERT_TRUE(converted->InnerError);
  EXPECT_EQ(converted->InnerError->Error, ULMErrorInfo::NonIntegerError);
  EXPECT_EQ(converted->InnerError->Message, "inner");
  EXPECT_EQ(ULMErrorInfo::FromQdkULMErrorInfo(std::shared_ptr<const ErrorInfo<>>()), nullptr);
}

TEST(ULMAssignmentsTest, TheJsonFormReadsBackByNameWhateverTheOrder) {
  ULM::ULMAssignments table;
  table.emplace("all_tovel_infra_clientops", Assigned("all_tovel_infra_clientops", "Optimized", {{"k", "v"}}));
  table.emplace("ccpa_all_games", FailedAssignment(ULM::AssignmentError::ConfigurationNotFound, "gone"));
  const auto original = ULMAssignments::FromQdkULMAssignments(std::make_unique<ULM::AssignmentsResult>(table).get());
  // Attached by hand after the conversion, so that the round trip covers an exception too.
  original->Assignments->at("ccpa_all_games")->ErrorInfo->Exception =
      std::make_exception_ptr(sys::InvalidOperationException("broken"));

  const auto text = original->ToJson();
  ASSERT_TRUE(text);
  ULMAssignments copy;
  copy.FromJson(*text);
  // Compares the written texts, which spares a field-by-field check of the nested objects.
  EXPECT_EQ(copy.ToJson(), text) << "a written copy reads back unchanged";
  const auto& failed = copy.Assignments->at("ccpa_all_games");
  EXPECT_EQ(failed->ErrorValue, -9);
  ASSERT_TRUE(failed->ErrorInfo && failed->ErrorInfo->Exception);
  // The exception comes back with its message; nothing here requires its type to survive.
  EXPECT_EQ(sys::ExceptionMessage(failed->ErrorInfo->Exception), "broken");

  ULMAssignments reordered;
  // Fields stand in a different order on purpose, with the error fields ahead of the table, so
  // reading must go by name and not by position.
  reordered.FromJson(R"({"ErrorInfo":null,"ErrorValue":0,"IsSuccessful":true,
      "Assignments":{"x":{"Variables":null,"Payload":null,"Variant":"control","Experiment":"x",
                          "ErrorInfo":null,"ErrorValue":0,"IsSuccessful":true}}})");
  EXPECT_TRUE(reordered.IsSuccessful);
  EXPECT_THAT(reordered.Assignments->at("x")->Variant, Optional(std::string("control")));
  EXPECT_FALSE(reordered.Assignments->at("x")->Variables) << "null variables stay none";
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
