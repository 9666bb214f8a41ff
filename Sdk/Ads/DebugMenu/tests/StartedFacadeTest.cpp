#include "Sdk/Ads/DebugMenu/tests/StartedFacadeTest.h"

#include <chrono>
#include <memory>
#include <thread>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Native/AdsRunner.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE::DebugMenu {

StartedFacadeTest::StartedFacadeTest() {
  NativeInterface::Reset();
  facade_ = QADEManager::Create();
  facade_->InitializeSDKWithQadeContext(
      3, "app-1", std::make_shared<QadeContext>(std::make_shared<UserContext>(), "2.15.4", /*cmpPassiveMode=*/true),
      "1.0");
  EXPECT_TRUE(StepInRealTime([this] { return facade_->IsInitialized(); }));
}

StartedFacadeTest::~StartedFacadeTest() {
  AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
  AdsRunnerBase::CmpParameters = {};
  AdsRunnerBase::cmpConfigurations.reset();
  AdsRunner::AuthenticationTokenFetchComplete = nullptr;
  ClientParameters::Instance() = {};
  ConsentManager::ResetForNewRun();
  NativeInterface::Reset();
  // The logger as it is before any start: the start sets the session level and the implementation.
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Info);
  AdLogger::SetImplementation("");
}

bool StartedFacadeTest::StepInRealTime(const std::function<bool()>& done) {
  for (int frame = 0; frame < 400 && !done(); ++frame) {
    Host().AdvanceRealTime(0.05);
    Host().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace Qalvi::QADE::DebugMenu
