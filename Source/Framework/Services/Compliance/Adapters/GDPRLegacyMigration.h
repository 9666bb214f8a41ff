#pragma once
// Carries the answer an older generation of the compliance layer stored (its consent status, sync flag
// and locales) into the GDPR regime's keys, once per install.

#include <optional>
#include <string>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class ConsentStore;

struct GDPRLegacyMigration {
  // The EEA country of a "language_country" locale; none for any other locale.
  static std::optional<std::string> CountryCodeFromLocale(const std::optional<std::string>& locale);
  // Marks the install migrated; an exception stops it with an error log, keeping what was stored.
  static void Run(ConsentStore& store, const Core::Logging::Logger& logger);
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
