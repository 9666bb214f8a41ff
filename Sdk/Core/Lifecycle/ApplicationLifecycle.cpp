/*
 * Turns each host report into a raise of the matching SafeEvent, handing over the class's logger.
 * Update raises two events, updated_ before updateDelegates_.
 */
#include "Sdk/Core/Lifecycle/ApplicationLifecycle.h"

#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Util {

namespace {

QLogger::LoggerBase* Logger() { return &QLogger::Log<ApplicationLifecycle>::Instance(); }

}  // namespace

void ApplicationLifecycle::Start() { started_.Raise(Logger()); }

void ApplicationLifecycle::Update(float deltaTimeSeconds) {
  // Without subscribers to Updated, this raise is skipped altogether.
  if (updated_.Count() > 0) updated_.Raise(Logger(), deltaTimeSeconds);
  updateDelegates_.Raise(Logger(), deltaTimeSeconds);
}

void ApplicationLifecycle::Pause(bool paused) { paused_.Raise(Logger(), paused); }

void ApplicationLifecycle::Stop() { stopped_.Raise(Logger()); }

}  // namespace Qalvi::Core::Util
