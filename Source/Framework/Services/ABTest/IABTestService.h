#pragma once
// The maker's own AB tests: registers the player for a test at start-up, keeps the player's current
// test and reports the outcome of its start-up flow. Obsolete: the application loads a stub.

#include <optional>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/ABTest/ABTestEventArgs.h"

namespace TovelGames::Framework::Services::ABTest {

class IABTestService : public virtual Core::IService {
 public:
  // Handlers may be added and removed from any thread.
  using TestEvent = sys::Event<IABTestService& /*sender*/, const ABTestEventArgs&>;
  using ErrorEvent = sys::Event<IABTestService& /*sender*/, const ABTestErrorArgs&>;
  using FlowEvent = sys::Event<IABTestService& /*sender*/>;

  virtual TestEvent& OnRegisterTestSuccess() = 0;
  virtual ErrorEvent& OnRegisterTestFail() = 0;
  virtual TestEvent& OnExitTest() = 0;
  virtual FlowEvent& OnBootFlowCompleted() = 0;

  // None when the player is in no test.
  virtual std::optional<ABTestInstanceData> GetRegisteredTest() = 0;
  virtual bool IsInABTest() = 0;
  virtual bool IsABTestLoading() = 0;
  virtual bool IsABTestLoaded() = 0;
  virtual bool ForceToExitCurrentTest() = 0;
};

}  // namespace TovelGames::Framework::Services::ABTest
