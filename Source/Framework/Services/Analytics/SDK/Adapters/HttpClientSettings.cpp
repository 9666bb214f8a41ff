/*
 * Provides the one process-wide settings object, built on first use; C++ makes that initialization
 * thread-safe.
 */
#include "Source/Framework/Services/Analytics/SDK/Adapters/HttpClientSettings.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {

HttpClientSettings& HttpClientSettings::AllHosts() {
  static HttpClientSettings settings;
  return settings;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
