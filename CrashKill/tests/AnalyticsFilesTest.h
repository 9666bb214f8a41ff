#pragma once
// The fixture of the kill tests of the analytics SDK's files: the SDK ciphers them with the
// deployment's key, here a key and IV of the tests' own.

#include <gtest/gtest.h>

#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"

namespace Plovix::CrashKill {

class AnalyticsFilesTest : public ::testing::Test {
 protected:
  const TovelGames::Framework::Core::Testing::ScopedDeploymentSecrets secrets_{
      {{"analyticsFileKey", "00112233445566778899aabbccddeeff"}, {"analyticsFileIv", "0f0e0d0c0b0a09080706050403020100"}}};
};

}  // namespace Plovix::CrashKill
