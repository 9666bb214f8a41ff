#pragma once
// What the AB-test service's events carry.

#include <cstdint>
#include <string>

#include "Source/Framework/Services/ABTest/ABTestInstanceData.h"

namespace TovelGames::Framework::Services::ABTest {

struct ABTestEventArgs {
  ABTestInstanceData InstanceData;
};

struct ABTestErrorArgs {
  std::int32_t ErrorCode = 0;
  std::string ErrorMessage;
};

}  // namespace TovelGames::Framework::Services::ABTest
