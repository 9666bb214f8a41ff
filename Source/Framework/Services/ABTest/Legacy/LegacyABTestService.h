#pragma once
// The full AB-test client over the maker's AB-test back-end. Each start registers the player for a
// test (at most once per throttle period) or checks the status of the test the player is in, then ends
// its start-up flow with at most one outcome event followed by OnBootFlowCompleted. Main thread only.
// Owned through std::shared_ptr (as the container owns it): back-end answers reach it weakly and are
// dropped once it is gone or destroyed.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/ABTest/Api/IABTestApiAdapter.h"
#include "Source/Framework/Services/ABTest/IABTestService.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestConfigData.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestInstanceHistoryData.h"
#include "Source/Framework/Services/ABTest/Legacy/IABTest.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::ABTest {

class LegacyABTestService final : public Core::AbstractService,
                                  public IABTestService,
                                  public std::enable_shared_from_this<LegacyABTestService> {
 public:
  // Without an adapter, Awake creates the back-end's own.
  explicit LegacyABTestService(std::shared_ptr<IABTestApiAdapter> apiAdapter = nullptr);

  void Awake() override;
  // TVException 60400013 when any of the four events has no handler.
  void Start() override;
  void Destroy() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&persistencyService_, &userService_, &analyticsService_};
  }

  TestEvent& OnRegisterTestSuccess() override { return onRegisterTestSuccess_; }
  ErrorEvent& OnRegisterTestFail() override { return onRegisterTestFail_; }
  TestEvent& OnExitTest() override { return onExitTest_; }
  FlowEvent& OnBootFlowCompleted() override { return onBootFlowCompleted_; }

  std::optional<ABTestInstanceData> GetRegisteredTest() override { return currentInstance_; }
  bool IsInABTest() override;
  bool IsABTestLoading() override { return isAbTestLoading_; }
  bool IsABTestLoaded() override { return isAbTestLoaded_; }
  bool ForceToExitCurrentTest() override;

 private:
  // Not destroyed: the injected services are still held.
  bool IsAlive() const { return static_cast<bool>(persistencyService_); }
  void ReadPersistedState();
  void Register();
  void OnRegisterSuccess(const RegisterResponse& response);
  void AdoptTest(const ABTestInstanceData& data);
  void OnNotifySuccess(const NotifyStatusResponse& response);
  void OnTestStatusSuccess(const GetTestStatusResponse& response);
  void Notify(const std::optional<std::string>& testKey, std::string_view status,
              std::optional<std::string_view> reason);

  void FinishSilently();
  void FinishWithSuccess();
  void FinishWithError(std::int32_t code, const std::string& message);
  void FinishWithExitTest(const ABTestInstanceData& instance);
  void EndFlow(const char* logText);

  void MoveCurrentTestToHistory();
  void SetAnalyticsPayload();
  void ClearAnalyticsPayload();
  bool IsForcedExit(const std::optional<std::string>& testKey) const;
  std::shared_ptr<IABTest> ImplementationOf(const std::optional<std::string>& testSlug) const;

  void PersistConfig();
  // `flush` as the persistence service takes it.
  void PersistCurrentInstance(bool flush = true);
  // Not flushed: the history is saved in one with the current instance a test left.
  void PersistHistory();

  // Answers that arrive after the service has gone are dropped.
  template <class TResponse>
  IABTestApiAdapter::SuccessHandler<TResponse> WhileAlive(void (LegacyABTestService::*handler)(const TResponse&));
  IABTestApiAdapter::ErrorHandler WhileAliveOnError(void (LegacyABTestService::*handler)(
      const Core::Network::RestErrorResponse&));
  void OnRegisterError(const Core::Network::RestErrorResponse& error);
  void OnNotifyError(const Core::Network::RestErrorResponse& error);
  void OnTestStatusError(const Core::Network::RestErrorResponse& error);

  TestEvent onRegisterTestSuccess_;
  ErrorEvent onRegisterTestFail_;
  TestEvent onExitTest_;
  FlowEvent onBootFlowCompleted_;

  Core::ServiceDependency<Persistence::IPersistencyService> persistencyService_;
  Core::ServiceDependency<User::IUserService> userService_;
  Core::ServiceDependency<Analytics::IAnalyticsService> analyticsService_;

  std::optional<ABTestInstanceData> currentInstance_;
  std::vector<ABTestInstanceHistoryData> historyData_;
  ABTestConfigData config_;
  std::shared_ptr<IABTestApiAdapter> apiAdapter_;
  bool analyticsPayloadSetFlag_ = false;
  bool isAbTestLoading_ = false;
  bool isAbTestLoaded_ = false;
  std::map<std::string, std::shared_ptr<IABTest>> testImplMap_;
};

}  // namespace TovelGames::Framework::Services::ABTest
