/*
 * Drives the platform's start and turns its outcome into events, callbacks and retries. Initialize
 * starts the platform only from Uninitialized; the result comes back on the main thread through
 * OnStarted, which refreshes the state, raises one of the two events and, after a failure, asks
 * ScheduleRetry for another go. A retry calls Initialize again, which closes the loop. The
 * environment and the retry setting are read from the Context at first need and then kept, so they
 * must be put there earlier.
 */
#include "Source/Framework/Services/GamingServices/StavoGamingServiceInternal.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Engine/GamingServices/StavoServices.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Core/Threading/TaskExtension.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/GamingServices/StavoGamingServiceConsts.h"

namespace TovelGames::Framework::Services::GamingServices {

namespace {

using Consts = StavoGamingServiceConsts;

std::string_view NameOf(stavo::ServicesInitializationState state) {
  switch (state) {
    case stavo::ServicesInitializationState::Uninitialized: return "Uninitialized";
    case stavo::ServicesInitializationState::Initializing: return "Initializing";
    case stavo::ServicesInitializationState::Initialized: return "Initialized";
  }
  // Reached only by a value outside the three named states, such as one cast from a number.
  return "Unknown";
}

bool IsValidEnvironment(std::string_view name) {
  return std::find(Consts::ValidEnvironmentNames.begin(), Consts::ValidEnvironmentNames.end(), name) !=
         Consts::ValidEnvironmentNames.end();
}

std::string ValidEnvironmentList() {
  std::string names;
  for (std::string_view name : Consts::ValidEnvironmentNames) {
    // Adds the separator before every name but the first, giving "dev, production".
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

}  // namespace

StavoGamingServiceInternal::StavoGamingServiceInternal()
    : _logger(Core::Logging::Logger::Factory::Create<StavoGamingServiceInternal>()) {}

void StavoGamingServiceInternal::Validate() const {
  Core::ServiceUtils::CheckPreloadedDependency(_taskSchedulerService, "StavoGamingServiceInternal");
}

void StavoGamingServiceInternal::TakePlatformState() {
  // State() returns this snapshot, not a live reading, so it changes only when Initialize runs
  // past the sunset check or an outcome arrives. A failure is told through the event and
  // callbacks; the platform's own state is what gets stored here.
  _state = ToStavoGamingServiceState(stavo::StavoServices::Instance().State());
}

void StavoGamingServiceInternal::Initialize(OnComplete onComplete) {
  if (Compliance::SunsetActivation::IsPhase2()) return;
  TakePlatformState();
  const stavo::ServicesInitializationState platform = stavo::StavoServices::Instance().State();
  if (platform == stavo::ServicesInitializationState::Initialized) {
    _logger.Debug("StavoService is already initialized.");
    // Runs inside the caller's own call and subscribes nothing, so this callback is heard exactly
    // once.
    if (onComplete) onComplete(StavoGamingServiceState::Initialized);
    return;
  }
  // Both stay subscribed: the callback hears every later outcome, retries included.
  _onInitializationSuccess.Subscribe([onComplete](const void*) {
    if (onComplete) onComplete(StavoGamingServiceState::Initialized);
  });
  _onInitializationFailed.Subscribe([onComplete](const void*) {
    if (onComplete) onComplete(StavoGamingServiceState::InitializationFailed);
  });
  // The subscriptions above must come first: when the platform throws on start, Initialize()
  // raises the failure before it returns, and a later subscriber would miss it.
  if (platform == stavo::ServicesInitializationState::Uninitialized) {
    Initialize();
  } else {
    _logger.Debug("StavoService is in progress already. Just waiting for the events. Current State: {0}",
                  std::string(NameOf(platform)));
  }
}

void StavoGamingServiceInternal::Initialize() {
  if (Compliance::SunsetActivation::IsPhase2()) return;
  TakePlatformState();
  stavo::StavoServices& platform = stavo::StavoServices::Instance();
  // Keeps a second caller or a late retry from starting the platform twice; the outcome of the
  // running start still reaches the subscribers.
  if (platform.State() != stavo::ServicesInitializationState::Uninitialized) {
    _logger.Debug("StavoServices cannot be reinitialize. Current state: {0}", std::string(NameOf(platform.State())));
    return;
  }
  const std::string environment = EnvironmentName();
  _logger.Debug("Initializing the StavoServices with " + environment + " environment.");
  try {
    // The weak pointer lets the service be destroyed while the platform is still starting; the
    // late answer is then dropped.
    Core::TaskExtension::ContinueOnMainThread(platform.InitializeAsync({environment}), _logger,
                                              [weak = weak_from_this()](bool success) {
                                                if (auto self = weak.lock()) self->OnStarted(success);
                                              });
  } catch (const std::exception& error) {
    // Covers an exception thrown by the call itself. It takes the same path as a failed answer, so
    // subscribers hear it and the retry setting applies.
    _logger.Error(std::string("StavoService initialization result in exception: ") + error.what());
    OnStarted(false);
  }
}

void StavoGamingServiceInternal::OnStarted(bool success) {
  const std::string platformState(NameOf(stavo::StavoServices::Instance().State()));
  // Refreshed before either event is raised, so a handler that asks State() sees the platform's
  // present state.
  TakePlatformState();
  if (success) {
    _logger.Debug("StavoService initialization is success: {0}", platformState);
    _onInitializationSuccess.Raise(this);
    return;
  }
  _logger.Debug("StavoService initialization has failed: {0}", platformState);
  _onInitializationFailed.Raise(this);
  // Comes after the event, so subscribers have heard this failure before the next attempt is
  // planned.
  ScheduleRetry();
}

void StavoGamingServiceInternal::ScheduleRetry() {
  if (!RetryUntilSuccess()) {
    _logger.Warn("Cannot retry the Stavo Gaming Services initialization.");
    return;
  }
  // Each failure takes the next, longer delay: the first three are 2000, 3000 and 4500. Nothing in
  // this class sets the sequence back.
  const std::int32_t delay = _backOff.Next();
  _logger.Debug("Rescheduling the initialization of StavoService with exponential back off. Delay Time: {0}", delay);
  _taskSchedulerService->ScheduleTaskRealtime(static_cast<float>(delay), [weak = weak_from_this()] {
    // Uses the overload without a callback: earlier callbacks are still subscribed, and
    // subscribing them again would make them hear each outcome twice.
    if (auto self = weak.lock()) self->Initialize();
  });
}

const std::string& StavoGamingServiceInternal::EnvironmentName() {
  if (_environmentName) return *_environmentName;
  // Stored before the Context is asked, so a missing or refused override also settles the answer
  // and is not looked up or logged again.
  _environmentName = std::string(Consts::DefaultEnvironment);
  const Core::Context& context = Core::Context::GetInstance();
  if (!context.ContainsData(Consts::Context::Name, Consts::Context::KeyEnvironmentOverride)) {
    _logger.Debug("No override wanted for StavoService environment. Using automatic switching by ADHOC: " +
                  *_environmentName);
    return *_environmentName;
  }
  const sys::Object value = context.GetData(Consts::Context::Name, Consts::Context::KeyEnvironmentOverride);
  const std::string* name = value.As<std::string>();
  // The pointer is null when the value is not a string. Thus "dev" is taken, while "staging" and
  // the number 7 both leave "production" in place.
  if (name != nullptr && IsValidEnvironment(*name)) {
    _environmentName = *name;
    _logger.Debug("StavoService environment name has overridden by the Context: " + *name);
  } else {
    _logger.Warn("Getting StavoService environment overriden by Context has failed: " +
                 sys::Format("Intent: {0}, ", value) + "Valid Names: " + ValidEnvironmentList());
  }
  return *_environmentName;
}

bool StavoGamingServiceInternal::RetryUntilSuccess() {
  if (_retryUntilSuccess) return *_retryUntilSuccess;
  // Off is the answer for a missing entry as well as for one of the wrong type; only a real bool
  // can change it.
  _retryUntilSuccess = false;
  const Core::Context& context = Core::Context::GetInstance();
  if (!context.ContainsData(Consts::Context::Name, Consts::Context::KeyRetryUntilSuccess)) {
    _logger.Debug("No option wanted for StavoService Retry Until Success feature. Using default behavior: {0}",
                  *_retryUntilSuccess);
    return *_retryUntilSuccess;
  }
  const sys::Object value = context.GetData(Consts::Context::Name, Consts::Context::KeyRetryUntilSuccess);
  // The text "true" is not a bool, so it ends in the warning below and retries stay off.
  if (const bool* retry = value.As<bool>()) {
    _retryUntilSuccess = *retry;
    _logger.Debug("StavoService Retry Until Success feature option provided by the Context: {0}", *retry);
  } else {
    _logger.Warn("Getting StavoService Retry Until Success feature by Context has failed: " +
                 sys::Format("Intent: {0}, ", value) + "Should be boolean value.");
  }
  return *_retryUntilSuccess;
}

}  // namespace TovelGames::Framework::Services::GamingServices
