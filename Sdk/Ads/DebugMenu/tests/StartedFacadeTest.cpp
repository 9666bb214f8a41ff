#include "Sdk/Ads/DebugMenu/tests/StartedFacadeTest.h"

#include <chrono>
#include <memory>
#include <thread>

#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"

namespace Qalvi::QADE::DebugMenu {

StartedFacadeTest::StartedFacadeTest() {
  NativeInterface::Reset();
  facade_ = QADEManager::Create();
  facade_->InitializeSDKWithQadeContext(
      3, "app-1", std::make_shared<QadeContext>(std::make_shared<UserContext>(), "2.15.4", /*cmpPassiveMode=*/true),
      "1.0");
  EXPECT_TRUE(StepInRealTime([this] { return facade_->IsInitialized(); }));
}

StartedFacadeTest::~StartedFacadeTest() { testing::ForgetAdEngineRun(); }

bool StartedFacadeTest::StepInRealTime(const std::function<bool()>& done) {
  for (int frame = 0; frame < 400 && !done(); ++frame) {
    Host().AdvanceRealTime(0.05);
    Host().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace Qalvi::QADE::DebugMenu
