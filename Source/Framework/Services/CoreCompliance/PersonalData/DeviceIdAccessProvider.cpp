/*
 * Reads the Android id afresh on each call and turns a missing id and a thrown error alike into
 * none.
 */
#include "Source/Framework/Services/CoreCompliance/PersonalData/DeviceIdAccessProvider.h"

#include <exception>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/AndroidIdentifierCalls.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/PersonalDataKeys.h"

namespace TovelGames::Framework::Services::CoreCompliance {

DeviceIdAccessProvider::DeviceIdAccessProvider() : AuthorizedAccessProvider(PersonalDataKeys::DeviceIdKey) {}

sys::Object DeviceIdAccessProvider::Data() {
  if (!IsAccessAuthorized().Authorized) return {};
  try {
    auto id = AndroidIdentifierCalls::AndroidId();
    return id ? sys::Object(*id) : sys::Object();
  } catch (...) {
    // Logged with the exception attached, since the none returned below looks the same to the
    // caller as an id the plug-in did not have.
    Core::Logging::Logger::Factory::Create<DeviceIdAccessProvider>().Fatal("Error getting Android device id.",
                                                                         std::current_exception());
    return {};
  }
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
