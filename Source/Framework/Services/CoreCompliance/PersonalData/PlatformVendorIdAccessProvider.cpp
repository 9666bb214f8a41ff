/*
 * Supplies the vendor id from one of two sources, chosen at construction: the app-set identifier
 * or the Android id of the system settings. Initialize starts the app-set fetch and reports
 * through its callback, at once or from a routine that polls the plug-in. Data reads the chosen
 * source and does not itself wait for that fetch.
 */
#include "Source/Framework/Services/CoreCompliance/PersonalData/PlatformVendorIdAccessProvider.h"

#include <exception>
#include <string>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/AndroidIdentifierCalls.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/PersonalDataKeys.h"

namespace TovelGames::Framework::Services::CoreCompliance {
namespace {

Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<PlatformVendorIdAccessProvider>(); }

// Rethrows the stored exception to reach its text, since an exception_ptr gives no direct access
// to it.
std::string MessageOf(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// Takes the callback by value, so that the coroutine keeps its own copy after Initialize has
// returned.
stavo::Routine PollAppSetId(IPersonalDataAccessProvider::CompleteCallback completeCallback) {
  while (true) {
    if (AndroidIdentifierCalls::AppSetIdIsLoaded()) {
      completeCallback(true, std::nullopt);
      co_return;
    }
    if (AndroidIdentifierCalls::AppSetIdIsFailed()) {
      completeCallback(false, std::string("Failed with internal native exception. Please check logs."));
      co_return;
    }
    // At 0.05 seconds a wait, the plug-in is asked at most about 20 times a second.
    co_yield stavo::WaitForSecondsRealtime{PlatformVendorIdAccessProvider::PollSeconds};
  }
}

}  // namespace

PlatformVendorIdAccessProvider::PlatformVendorIdAccessProvider(bool useAppSetId)
    : AuthorizedAccessProvider(PersonalDataKeys::PlatformVendorIdKey), useAppSetId_(useAppSetId) {}

// The callback may run before this returns, so the caller must have its own state ready first.
void PlatformVendorIdAccessProvider::Initialize(CompleteCallback completeCallback) {
  if (!useAppSetId_) {
    completeCallback(true, std::nullopt);
    return;
  }
  try {
    AndroidIdentifierCalls::AppSetIdPreLoad();
    // The load hooks may have started the fetch long before; if it is over by now, no routine is
    // needed.
    if (AndroidIdentifierCalls::AppSetIdIsLoaded()) {
      completeCallback(true, std::nullopt);
      return;
    }
    Core::SceneAttachment::AttachCoroutine(PollAppSetId(completeCallback));
  } catch (...) {
    const auto exception = std::current_exception();
    const std::string message = MessageOf(exception);
    stavo::Console::Log("AppSetID preload has failed: " + message);
    stavo::Console::LogException(exception);
    completeCallback(false, "Failed with system exception: " + message);
  }
}

sys::Object PlatformVendorIdAccessProvider::Data() {
  if (useAppSetId_) {
    if (!IsAccessAuthorized().Authorized) return std::string();
    return AppSetIdData();
  }
  return SecureSettingsData();
}

sys::Object PlatformVendorIdAccessProvider::AppSetIdData() const {
  try {
    auto appSetId = AndroidIdentifierCalls::AppSetIdRead();
    // The scope affects only the log; the id is returned whatever the scope.
    if (appSetId.scope == 1) logger().Warn("AppSetID scope is Application which is not accepted on Production.");
    if (appSetId.scope == 2) logger().Debug("AppSetID scope is Developer.");
    if (!appSetId.id) {
      logger().Fatal("Error getting Android IDFV - AppSetID query has failed with an unknown reason.");
      return {};
    }
    return *appSetId.id;
  } catch (...) {
    logger().Fatal("Error getting Android IDFV - AppSetID.", std::current_exception());
    return std::string();
  }
}

sys::Object PlatformVendorIdAccessProvider::SecureSettingsData() const {
  try {
    auto id = AndroidIdentifierCalls::SecureSettingsAndroidId();
    return id ? sys::Object(*id) : sys::Object();
  } catch (...) {
    logger().Fatal("Error getting Android IDFV - ANDROID_ID.", std::current_exception());
    return {};
  }
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
