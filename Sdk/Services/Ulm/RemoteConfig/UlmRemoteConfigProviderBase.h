#pragma once
// One ULM experiment as a configuration value: the player's assignment in the named experiment, its
// variables parsed into T. At most one successful fetch: once the value is there (or, after any
// failure but InternalError, T's empty value) every GetConfigAsync answers that same completed task.
// InternalError (for instance before the SDK has logged in) leaves the task pending; the next
// GetConfigAsync tries again. Owned through std::shared_ptr: a fetch in flight keeps its provider.

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Base/Tasks/TaskCompletionSource.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Services/Ulm/IULMService.h"

namespace Qalvi::Qdk::Services::ULM {

// Names the logger of every provider.
class UlmRemoteConfigProviderLog final {};

template <class T>
class UlmRemoteConfigProviderBase : public std::enable_shared_from_this<UlmRemoteConfigProviderBase<T>> {
 public:
  virtual ~UlmRemoteConfigProviderBase() = default;

  const std::optional<std::string>& ExperimentName() const { return _experimentName; }
  ULMEnvironment Environment = ULMEnvironment::Production;
  // Sent as JSON null when none.
  std::optional<ULMAttributes> Attributes;

  sys::Task<T> GetConfigAsync() {
    Log::Trace("UlmRemoteConfigProvider GetConfigAsync");
    sys::Task<T> config = _configTaskCompletionSource.GetTask();
    if (!config.IsCompleted()) Update();
    return config;
  }

 protected:
  // A none or empty name, or a none service, is a logged precondition failure and stores neither.
  UlmRemoteConfigProviderBase(std::shared_ptr<ULMServiceBase> ulmService, std::optional<std::string> experimentName) {
    const bool named = Core::ErrorHandling::Preconditions::True(experimentName && !experimentName->empty(),
                                                                "experimentName");
    const bool served = Core::ErrorHandling::Preconditions::NotNull(ulmService, "ulmService");
    if (!named || !served) return;
    _ulmService = std::move(ulmService);
    _experimentName = std::move(experimentName);
  }

  virtual T ParseVariables(const ULMVariables& variables) = 0;

 private:
  using Log = Core::QLogger::Log<UlmRemoteConfigProviderLog>;

  void Update() {
    std::optional<sys::Task<AssignmentsResult>> started;
    {
      std::lock_guard lock(_updateTaskLock);
      if (_updateTask) return;
      if (!_ulmService) {
        Finish(T{});
        return;
      }
      _updateTask = _ulmService->Assignments(std::vector<std::string>{*_experimentName}, Attributes, std::nullopt,
                                             Environment, false, std::nullopt);
      started = _updateTask;
    }
    auto self = this->shared_from_this();
    auto conclude = [self](const sys::Task<AssignmentsResult>& update) { self->Conclude(update); };
    if (auto context = sys::SynchronizationContext::Current()) {
      started->ContinueWith(std::move(conclude), std::move(context));
    } else {
      started->ContinueWith(std::move(conclude));
    }
  }

  void Conclude(const sys::Task<AssignmentsResult>& update) {
    try {
      const AssignmentsResult& result = update.Result();
      if (!result.IsSuccessful() && result.ErrorValue() == ULMServiceError::InternalError) {
        Log::Debug("UlmRemoteConfigProvider UpdateConfig error ULMServiceError.InternalError");
      } else {
        Finish(ParseUlmResult(result));
      }
    } catch (...) {
      Log::Error("UlmRemoteConfigProvider UpdateConfig exception " + sys::ExceptionMessage(std::current_exception()));
      Finish(T{});
    }
    std::lock_guard lock(_updateTaskLock);
    _updateTask.reset();
  }

  T ParseUlmResult(const AssignmentsResult& result) {
    if (!result.Assignments()) throw sys::Exception("ParseUlmResponse " + result.ErrorInfo()->ToString());
    const auto entry = result.Assignments()->find(*_experimentName);
    if (entry == result.Assignments()->end()) throw sys::Exception("ParseUlmResponse missing experiment");
    if (!entry->second.IsSuccessful()) {
      throw sys::Exception("ParseUlmResponse assignmentResult is null or assignmentResult is not successful");
    }
    if (!entry->second.Variables()) throw sys::Exception("ParseUlmResponse no values returned");
    Log::Trace("UlmRemoteConfigProvider.ParseUlmResponse result returned");
    return ParseVariables(*entry->second.Variables());
  }

  // A source already completed stays as it is.
  void Finish(T value) { _configTaskCompletionSource.TrySetResult(std::move(value)); }

  std::shared_ptr<ULMServiceBase> _ulmService;
  std::optional<std::string> _experimentName;
  std::optional<sys::Task<AssignmentsResult>> _updateTask;
  std::mutex _updateTaskLock;
  sys::TaskCompletionSource<T> _configTaskCompletionSource;
};

}  // namespace Qalvi::Qdk::Services::ULM
