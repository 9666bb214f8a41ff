/*
 * Pins the letter case of two country lists: Britain's GB and UK are in capitals in the GDPR list
 * and in small letters in the age gate list, so a code must be brought to the right case before an
 * exact comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::SizeIs;

TEST(ComplianceServiceConsts, GdprCountsBothCodesOfBritainInUpperCaseTheAgeGateInLowerCase) {
  std::vector<std::string> eea = ComplianceServiceConsts::GDPR::EEACountries();
  EXPECT_THAT(eea, SizeIs(33));
  EXPECT_THAT(eea, Contains("GB"));
  EXPECT_THAT(eea, Contains("UK"));
  EXPECT_THAT(eea, Not(Contains("gb")));
  // ElementsAre also fixes the order and allows no further code.
  EXPECT_THAT(ComplianceServiceConsts::AgeGate::CountryCodes, ElementsAre("uk", "gb"));
  // Each read is the caller's own list.
  eea.clear();
  EXPECT_THAT(ComplianceServiceConsts::GDPR::EEACountries(), SizeIs(33));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
