/*
 * Answers the AB-test interface with constants, so callers see a player in no test and a service
 * that has finished loading. All four events can be subscribed to, but the class itself raises
 * only the boot-flow one, during Start. A handler added after that raise is not told about it.
 */
#pragma once
// The AB-test service the application loads: it only ends its start-up flow.

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/ABTest/IABTestService.h"

namespace TovelGames::Framework::Services::ABTest {

class ABTestService final : public Core::AbstractService, public IABTestService {
 public:
  ABTestService() = default;

  void Awake() override;
  // Raises OnBootFlowCompleted once.
  void Start() override;

  TestEvent& OnRegisterTestSuccess() override { return onRegisterTestSuccess_; }
  ErrorEvent& OnRegisterTestFail() override { return onRegisterTestFail_; }
  TestEvent& OnExitTest() override { return onExitTest_; }
  FlowEvent& OnBootFlowCompleted() override { return onBootFlowCompleted_; }

  std::optional<ABTestInstanceData> GetRegisteredTest() override { return std::nullopt; }
  bool IsInABTest() override { return false; }
  bool IsABTestLoading() override { return false; }
  bool IsABTestLoaded() override { return true; }
  // Reports success although there is no test to leave; OnExitTest is not raised.
  bool ForceToExitCurrentTest() override { return true; }

 private:
  TestEvent onRegisterTestSuccess_;
  ErrorEvent onRegisterTestFail_;
  TestEvent onExitTest_;
  FlowEvent onBootFlowCompleted_;
};

}  // namespace TovelGames::Framework::Services::ABTest
