/*
 * Reads the advertising id on each call and tells two kinds of absence apart: empty text for
 * limited tracking or a thrown error, none when the platform answers without an id.
 */
#include "Source/Framework/Services/CoreCompliance/PersonalData/PlatformAdvertisingIdAccessProvider.h"

#include <exception>
#include <string>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/AndroidIdentifierCalls.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/PersonalDataKeys.h"

namespace TovelGames::Framework::Services::CoreCompliance {

PlatformAdvertisingIdAccessProvider::PlatformAdvertisingIdAccessProvider()
    : AuthorizedAccessProvider(PersonalDataKeys::PlatformAdvertisingIdKey) {}

sys::Object PlatformAdvertisingIdAccessProvider::Data() {
  if (!IsAccessAuthorized().Authorized) return std::string();
  try {
    auto info = AndroidIdentifierCalls::AdvertisingId();
    // Tested before the id, so an id that arrives together with the limit flag is not passed on.
    if (info.limitAdTracking) return std::string();
    return info.id ? sys::Object(*info.id) : sys::Object();
  } catch (...) {
    Core::Logging::Logger::Factory::Create<PlatformAdvertisingIdAccessProvider>().Fatal(
        "Error getting Android Platform Advertising Id.", std::current_exception());
    return std::string();
  }
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
