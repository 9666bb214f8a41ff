#include <gtest/gtest.h>

#include "Sdk/Services/Ulm/ULMEnums.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

// The constants name the parent company's enumeration without its header; this is where the two meet.
TEST(ComplianceServiceConstsULMTest, TheDefaultEnvironmentIsProduction) {
  EXPECT_EQ(ComplianceServiceConsts::DefaultULMEnvironment, Qalvi::Qdk::Services::ULM::ULMEnvironment::Production);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
