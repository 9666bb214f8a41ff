#include "Sdk/Ads/Engine/TaskContinuationUtil.h"

#include <atomic>
#include <exception>
#include <string>

#include "Base/Exception.h"
#include "Engine/Host/LoadHooks.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

namespace {

std::atomic<std::shared_ptr<sys::SynchronizationContext>>& CapturedContext() {
  static std::atomic<std::shared_ptr<sys::SynchronizationContext>> context;
  return context;
}

std::string WithStackTrace(const std::exception_ptr& error) {
  std::string text = sys::ExceptionText(error);
  const std::string stackTrace = sys::ExceptionStackTrace(error);
  if (!stackTrace.empty()) text += "\n" + stackTrace;
  return text;
}

// The aggregate, then each inner error, as the class library writes an aggregate's full text.
std::string FullErrorText(const sys::Task<>& faulted) {
  std::string text = WithStackTrace(faulted.Exception());
  const auto& errors = faulted.InnerExceptions();
  for (std::size_t index = 0; index < errors.size(); ++index) {
    text += "\n---> (Inner Exception #" + std::to_string(index) + ") " + WithStackTrace(errors[index]) + "<---";
  }
  return text;
}

}  // namespace

void TaskContinuationUtil::Initialize() { CapturedContext().store(sys::SynchronizationContext::Current()); }

void TaskContinuationUtil::AppendExceptionLogging(const sys::Task<>& task) {
  task.ContinueWith([](const sys::Task<>& faulted) { AdLogger::Error(FullErrorText(faulted)); },
                    sys::TaskContinuationOptions::OnlyOnFaulted | sys::TaskContinuationOptions::ExecuteSynchronously);
}

std::shared_ptr<sys::SynchronizationContext> TaskContinuationUtil::MainThreadContext() {
  std::shared_ptr<sys::SynchronizationContext> context = CapturedContext().load();
  if (!context) throw sys::InvalidOperationException("TaskContinuationUtil has no main thread: Initialize has not run.");
  return context;
}

}  // namespace Qalvi::QADE

// Captured once the application has loaded, before the first scene.
STAVO_LOAD_HOOK(stavo::LoadHookKind::BeforeSceneLoad, "TaskContinuationUtil.Initialize",
                &Qalvi::QADE::TaskContinuationUtil::Initialize);

// Referenced by the library's link options, so that every program keeps the hook above.
extern "C" void QalviAdsTaskContinuationRegistration() {}
