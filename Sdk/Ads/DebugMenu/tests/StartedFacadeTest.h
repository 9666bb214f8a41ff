#pragma once
// A headless engine whose facade has started over the native ad SDK stand-in and the engine server
// fake (consent in passive mode), and the process-wide ad state put back after each test.

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {

class StartedFacadeTest : public stavo::testing::EngineTest {
 protected:
  StartedFacadeTest();
  ~StartedFacadeTest() override;

  // Steps frames in 50 ms of real time each until `done`, for at most 20 s; whether it got there.
  bool StepInRealTime(const std::function<bool()>& done);

  testing::FakeEngineServer server_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::Ref<QADEManager> facade_;
};

}  // namespace Qalvi::QADE::DebugMenu
