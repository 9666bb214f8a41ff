/*
 * Forwards messages to a caller's logger at a fixed level, and passes crash data to a crash
 * reporter service that may not be there yet. Initialize asks the service locator for that
 * service, and its callback stores a weak reference in one process-wide bridge. The CrashReporter
 * helpers each fetch a strong reference from the bridge and do nothing when there is none, so
 * calls made before the callback has run, or after the service is gone, are dropped and not
 * queued.
 */
#include "Source/Framework/Services/Analytics/SDK/DebugUtils.h"

#include <memory>
#include <mutex>
#include <string>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CrashReporter/ICrashReporterService.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using CrashReporter::ICrashReporterService;

// The mutex guards the weak pointer, which the Initialize callback writes and the helpers read.
// Being weak, it does not keep the service alive.
struct CrashReporterBridge {
  std::mutex mutex;
  std::weak_ptr<ICrashReporterService> service;
};

// Built on first use, which C++ makes thread-safe, so it does not depend on the order of static
// initialization.
CrashReporterBridge& Bridge() {
  static CrashReporterBridge bridge;
  return bridge;
}

// The lock covers only the promotion to a strong reference. That reference keeps the service alive
// during the caller's call, which runs without the mutex.
std::shared_ptr<ICrashReporterService> CrashReporterService() {
  CrashReporterBridge& bridge = Bridge();
  std::lock_guard lock(bridge.mutex);
  return bridge.service.lock();
}

}  // namespace

void DebugUtils::DebugExtended(const Logger& logger, std::string_view message) { logger.Debug(std::string(message)); }

void DebugUtils::InfoExtended(const Logger& logger, std::string_view message) { logger.Debug(std::string(message)); }

void DebugUtils::WarnExtended(const Logger& logger, std::string_view message) { logger.Warn(std::string(message)); }

void DebugUtils::CustomException(const Logger& logger, std::string_view message) { logger.Error(std::string(message)); }

void DebugUtils::ErrorExtended(const Logger& logger, std::string_view message, const std::exception_ptr& e) {
  if (e) {
    logger.Error(std::string(message), e);
  } else {
    logger.Error(std::string(message));
  }
}

void DebugUtils::FatalExtended(const Logger& logger, std::string_view message, const std::exception_ptr& e) {
  if (e) {
    logger.Fatal(std::string(message), e);
  } else {
    logger.Fatal(std::string(message));
  }
}

void DebugUtils::DebugException(const std::exception_ptr& e) {
  stavo::Console::Log("An exception occurred with message: " + sys::ExceptionMessage(e));
  // A null pointer still gets the text line above; only the exception entry is left out.
  if (e) stavo::Console::LogException(e);
}

void DebugUtils::Initialize() {
  Core::ServiceLocator::Instance().GetServiceAsync<ICrashReporterService>(
      [](const std::shared_ptr<Core::IService>& service) {
        auto crashReporter = std::dynamic_pointer_cast<ICrashReporterService>(service);
        if (!crashReporter) return;
        {
          // The inner block releases the mutex before the console is called.
          CrashReporterBridge& bridge = Bridge();
          std::lock_guard lock(bridge.mutex);
          bridge.service = crashReporter;
        }
        stavo::Console::Log("[DebugUtils] CrashReporter has been initialized.");
      });
}

void DebugUtils::CrashReporterLog(const std::string& message) {
  if (const auto service = CrashReporterService()) service->RecordLog(message);
}

void DebugUtils::CrashReporterLogException(const std::exception_ptr& exception) {
  if (const auto service = CrashReporterService()) service->RecordException(exception, std::nullopt, std::nullopt);
}

void DebugUtils::CrashReporterSetKey(const std::string& key, const std::string& value) {
  if (const auto service = CrashReporterService())
    service->AddMetadata(key, CrashReporter::CrashReporterMetadata{{key, value}});
}

void DebugUtils::CrashReporterSetUserId(const std::string& userId) {
  if (const auto service = CrashReporterService()) service->SetUserId(userId);
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
