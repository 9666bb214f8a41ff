/*
 * Checks how the UA, CCPA and infrastructure configurations interpret one experiment assignment.
 * The tests build an assignment in memory, wrap it in a configuration and compare its getters, its
 * text form and its logged errors. They then layer DebugWith overrides over a configuration and
 * check which value wins. A missing or unreadable variable is expected to give a default, while a
 * null assignment or a null wrapped configuration must throw.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Base/Exception.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Compliance/ULM/ULMConfigDebug.h"
#include "Source/Framework/Services/Compliance/tests/ULMTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

// Passing nullopt leaves the assignment with no variable table at all, which is a different input
// from a table that lacks a key. The experiment name is fixed, so infrastructure and CCPA
// configurations built here carry the UA name too.
std::shared_ptr<ULMAssignment> AssignmentOf(const std::string& variant,
                                            std::optional<std::map<std::string, std::string>> variables) {
  auto assignment = std::make_shared<ULMAssignment>();
  assignment->IsSuccessful = true;
  assignment->Experiment = "all_games_ua_compliance";
  assignment->Variant = variant;
  assignment->Variables = std::move(variables);
  return assignment;
}

struct BoolCase {
  std::optional<std::map<std::string, std::string>> variables;
  bool expected;
  const char* error;  // part of the logged error, none when nothing is logged
};

class ULMUAConfigBoolTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(ULMUAConfigBoolTest, TheVariableReadsAsABooleanOrTheDefaultWithAnError) {
  // The capture listens to the ULMUAConfig logger and is set up before the configuration exists,
  // so errors logged during construction count as well.
  Core::Testing::LogCapture logs({&Core::Logging::Logger::Factory::Create<ULMUAConfig>()});
  const ULMUAConfig config(AssignmentOf("CMP_EEA", GetParam().variables));
  EXPECT_EQ(config.IsGDPRUser(), GetParam().expected);
  const auto errors = logs.Errors();
  if (GetParam().error == nullptr) {
    EXPECT_TRUE(errors.empty());
  } else {
    // Stops the test here on a mismatch, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().error), std::string::npos) << errors[0];
  }
}

// Case and surrounding whitespace are ignored, so " TRUE\t" reads as true. The word "yes" is not a
// boolean and gives false plus an error that quotes it, whereas "False" gives the same result with
// nothing logged.
INSTANTIATE_TEST_SUITE_P(
    Readings, ULMUAConfigBoolTest,
    ::testing::Values(
        BoolCase{std::map<std::string, std::string>{{"isGdprUser", " TRUE\t"}}, true, nullptr},
        BoolCase{std::map<std::string, std::string>{{"isGdprUser", "False"}}, false, nullptr},
        BoolCase{std::map<std::string, std::string>{{"isGdprUser", "yes"}}, false,
                 "Assignment 'CMP_EEA' key 'isGdprUser' value could not convert to boolean value: 'yes'"},
        BoolCase{std::map<std::string, std::string>{{"isEEA", "true"}}, false,
                 "Assignment 'CMP_EEA' does not have 'isGdprUser' key."},
        BoolCase{std::nullopt, false, "does not have 'isGdprUser' key."}));

TEST(ULMConfigTest, TheTextFormsNameTheClassAndEveryReading) {
  Core::Testing::LogCapture quiet;
  const ULMUAConfig ua(AssignmentOf("CMP_CCPA_OPTED_IN", std::map<std::string, std::string>{
                                                             {"isCcpaUser", "true"}, {"ccpaStatus", "opted_in"}}));
  EXPECT_EQ(ua.ToString(),
            "ULMUAConfig(Experiment=all_games_ua_compliance, Variant=CMP_CCPA_OPTED_IN, EnableCMPConsent=False, "
            "IsEEA=False, IsUK=False, IsSwitzerland=False, IsGDPRUser=False, IsCCPAUser=True, CCPAStatus=opted_in)");
  // With no variable table the cache switch reads as false, and IsOptimized still holds because it
  // follows the variant.
  const ULMInfraConfig infra(AssignmentOf("Optimized", std::nullopt));
  EXPECT_EQ(infra.ToString(), "ULMInfraConfig(Experiment=all_games_ua_compliance, Variant=Optimized)");
  EXPECT_TRUE(infra.IsOptimized());
  EXPECT_FALSE(infra.UseLocalULMCacheWhenOffline());
}

// The match is exact and case-sensitive: "OptedIn" subjects the player, "optedin" does not.
TEST(ULMConfigTest, OnlyTheThreeCCPAVariantsSubjectThePlayer) {
  for (const auto& [variant, subject] : std::map<std::string, bool>{
           {"OptedIn", true}, {"OptedOut", true}, {"InCaNoStatus", true}, {"holdout", false}, {"control", false},
           {"optedin", false}}) {
    EXPECT_EQ(ULMCCPAConfig(AssignmentOf(variant, std::nullopt)).IsSubjectToCCPA(), subject) << variant;
  }
}

TEST(ULMConfigTest, AConfigurationNeedsAnAssignment) {
  // Caught by hand instead of with EXPECT_THROW, since the message has to name the missing
  // argument.
  try {
    ULMUAConfig config(nullptr);
    FAIL() << "no assignment accepted";
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_EQ(e.Message(), "ulmAssignmentResult");
  }
}

TEST(ULMConfigDebugTest, OverridesWinAndTheRestComesFromTheWrappedConfiguration) {
  Core::Testing::LogCapture quiet;
  const auto ua = std::make_shared<ULMUAConfig>(
      AssignmentOf("CMP_EEA", std::map<std::string, std::string>{{"isEEA", "true"}, {"ccpaStatus", "none"}}));
  // The optional arguments follow the order of the readings in ToString, with the variant last.
  // The false and true here therefore override IsEEA and IsUK, and each nullopt lets the wrapped
  // value through.
  const auto debug = ULMUAConfig::DebugWith(ua, std::nullopt, false, true, std::nullopt, std::nullopt, std::nullopt,
                                            std::nullopt, "CMP_UK");
  // An override of false beats the wrapped "true", so an override counts by being present and not
  // by being true.
  EXPECT_FALSE(debug->IsEEA());
  EXPECT_TRUE(debug->IsUK());
  EXPECT_EQ(debug->CCPAStatus(), "none");
  EXPECT_EQ(debug->Variant(), "CMP_UK");
  EXPECT_EQ(debug->Experiment(), "all_games_ua_compliance");

  const auto ccpa = ULMCCPAConfig::DebugWith(std::make_shared<ULMCCPAConfig>(AssignmentOf("holdout", std::nullopt)),
                                             "OptedOut");
  EXPECT_TRUE(ccpa->IsSubjectToCCPA()) << "follows the overridden variant";

  const auto infra = std::make_shared<ULMInfraConfig>(
      AssignmentOf("control", std::map<std::string, std::string>{{"use_local_ulm_cache_when_offline", "true"}}));
  // Same wrapped "true" twice: nullopt keeps it, an explicit false replaces it.
  EXPECT_TRUE(ULMInfraConfig::DebugWith(infra, std::nullopt)->UseLocalULMCacheWhenOffline());
  EXPECT_FALSE(ULMInfraConfig::DebugWith(infra, false)->UseLocalULMCacheWhenOffline());

  EXPECT_THROW(ULMCCPAConfig::DebugWith(nullptr, std::nullopt), sys::ArgumentNullException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
