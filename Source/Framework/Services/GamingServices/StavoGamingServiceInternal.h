/*
 * Declares the working object behind the service and the wider interface its owner uses to set it
 * up. The owner sets the scheduler, validates, and only then starts. The start and its retries
 * share the state, the back-off and the two cached settings below.
 */
#pragma once
// Starts the gaming-services core once per run in the chosen environment, and with the retry setting
// on, again after each failure with exponential back-off in real time. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/Retry/ExponentialBackOff.h"
#include "Source/Framework/Core/Scheduling/ITaskSchedulerService.h"
#include "Source/Framework/Services/GamingServices/IStavoGamingService.h"

namespace TovelGames::Framework::Services::GamingServices {

// Adds the set-up calls that users of the public service don't get to see.
class IStavoGamingServiceInternal : public IStavoGamingServiceOperations {
 public:
  virtual void SetTaskSchedulerService(std::shared_ptr<Core::ITaskSchedulerService> service) = 0;
  // TVException 60400004 without a registered task scheduler.
  virtual void Validate() const = 0;
};

// Must be owned by a shared_ptr before Initialize is called; otherwise weak_from_this() is empty
// and the platform's answer is lost.
class StavoGamingServiceInternal final : public IStavoGamingServiceInternal,
                                         public std::enable_shared_from_this<StavoGamingServiceInternal> {
 public:
  StavoGamingServiceInternal();

  StavoGamingServiceState State() const override { return _state; }
  void Initialize(OnComplete onComplete) override;
  void Initialize() override;
  InitializationEvent& OnInitializationSuccess() override { return _onInitializationSuccess; }
  InitializationEvent& OnInitializationFailed() override { return _onInitializationFailed; }
  void SetTaskSchedulerService(std::shared_ptr<Core::ITaskSchedulerService> service) override {
    _taskSchedulerService = std::move(service);
  }
  void Validate() const override;

 private:
  void TakePlatformState();
  void OnStarted(bool success);
  void ScheduleRetry();
  const std::string& EnvironmentName();
  bool RetryUntilSuccess();

  InitializationEvent _onInitializationSuccess;
  InitializationEvent _onInitializationFailed;
  // Last platform state taken over, not a live view.
  StavoGamingServiceState _state = StavoGamingServiceState::Uninitialized;
  std::shared_ptr<Core::ITaskSchedulerService> _taskSchedulerService;
  // Grows by half each time: 2000, 3000, 4500. It lives as long as the object, so delays carry on
  // across separate starts.
  Core::Network::ExponentialBackOff _backOff{2000, 120000, 1.5F};
  // Empty until the first start needs it, then fixed for the life of this object.
  std::optional<std::string> _environmentName;
  // Empty until the first failure needs it, then fixed likewise.
  std::optional<bool> _retryUntilSuccess;
  const Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::GamingServices
