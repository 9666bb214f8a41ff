/*
 * Brings a facade to its initialized state before each test body runs and has the ad engine run
 * forgotten afterwards.
 */
#include "Sdk/Ads/DebugMenu/tests/StartedFacadeTest.h"

#include <memory>

#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"

namespace Qalvi::QADE::DebugMenu {

StartedFacadeTest::StartedFacadeTest() {
  NativeInterface::Reset();
  facade_ = QADEManager::Create();
  facade_->InitializeSDKWithQadeContext(
      3, "app-1", std::make_shared<QadeContext>(std::make_shared<UserContext>(), "2.15.4", /*cmpPassiveMode=*/true),
      "1.0");
  // An EXPECT records a failed start but does not stop the constructor, so the test body still
  // runs, with an uninitialized facade.
  EXPECT_TRUE(StepInRealTime([this] { return facade_->IsInitialized(); }));
}

StartedFacadeTest::~StartedFacadeTest() { testing::ForgetAdEngineRun(); }

bool StartedFacadeTest::StepInRealTime(const std::function<bool()>& done) {
  return stavo::testing::StepInRealTime(Host(), done);
}

}  // namespace Qalvi::QADE::DebugMenu
