/*
 * Fills the GDPR regime's keys from what the 4.x generation stored. Run works in order through
 * applicability, status and detail, country code and sync state, and writes the migrated flag
 * last. Status, detail and country code are written only where the new key is absent, so newer
 * values survive and a repeated run is harmless to them. Run does not look at the migrated flag
 * itself; its caller GDPRAdapter::MigrateFrom4x does.
 */
#include "Source/Framework/Services/Compliance/Adapters/GDPRLegacyMigration.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Adapters/CountryCodes.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentStore.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

namespace {

using Consts = ComplianceServiceConsts;

// Stores the EEA code of the locale under `key`; false when it gives none.
bool MigrateLocale(ConsentStore& store, const Core::Logging::Logger& logger, std::string_view key,
                   std::string_view label) {
  const auto locale = store.Persistency().GetString(key, std::nullopt);
  const auto code = GDPRLegacyMigration::CountryCodeFromLocale(locale);
  if (!code) return false;
  store.Persistency().SetString(Consts::PersistencyGDPRConsentEEACountryCode, *code, false);
  store.Persistency().PersistData();
  // locale has a value here, because a missing one yields no code and returned above.
  logger.Debug("Migrated " + std::string(label) + " locale '" + *locale + "' to EEA Country Code '" + *code + "'");
  return true;
}

}  // namespace

// Takes the part between the first and second underscore: "de_at_x" has them at 2 and 5, so two
// characters from 3 give "at", upper-cased to "AT" and looked up in the EEA list. "de" and "de-AT"
// have no underscore and give none.
std::optional<std::string> GDPRLegacyMigration::CountryCodeFromLocale(const std::optional<std::string>& locale) {
  if (!locale || locale->empty()) return std::nullopt;
  const auto separator = locale->find('_');
  if (separator == std::string::npos) return std::nullopt;
  const auto next = locale->find('_', separator + 1);
  std::string code = ToUpperCode(
      locale->substr(separator + 1, next == std::string::npos ? std::string::npos : next - separator - 1));
  // Kept in a local so that begin and end come from the same container.
  const auto countries = Consts::GDPR::EEACountries();
  if (std::find(countries.begin(), countries.end(), code) == countries.end()) return std::nullopt;
  return code;
}

void GDPRLegacyMigration::Run(ConsentStore& store, const Core::Logging::Logger& logger) {
  try {
    logger.Debug("Applying migration from Compliance 4.x to 5.x");
    store.SetBool(Consts::PersistencyGDPRConsentApplicable, true);

    const ConsentStatus legacy = [&] {
      ConsentStatus status;
      ConsentStatusExtension::TryToConsentStatus(
          store.Persistency().GetInt(Consts::PersistencyGDPRLegacyConsentStatus, 0), status);
      return status;
    }();
    // Without an old answer neither status nor detail is written, so the player is not recorded as
    // having declined.
    if (legacy != ConsentStatus::NoResponse) {
      if (!store.HasStatus()) {
        store.StoreStatus(legacy);
        logger.Debug("Migrated Consent Status '{0}'", std::string(ConsentStatusName(legacy)));
      }
      // Checked apart from the status: if an earlier run stopped between the two writes, this one
      // adds the missing detail.
      if (!store.HasKey(Consts::PersistencyGDPRConsentStatusDetail)) {
        const ConsentDetail detail =
            legacy == ConsentStatus::Accept ? ConsentDetail::AcceptedAll : ConsentDetail::DeniedAll;
        store.SetInt(Consts::PersistencyGDPRConsentStatusDetail, ConsentDetailExtension::ToInt(detail));
        logger.Debug("Migrated Consent Status '{0}' to detail '{1}'", std::string(ConsentStatusName(legacy)),
                     std::string(ConsentDetailName(detail)));
      }
    }

    if (!store.HasKey(Consts::PersistencyGDPRConsentEEACountryCode)) {
      logger.Debug("Trying to migrate the locale value to EEA country code.");
      // The last locale wins; the original one is tried only when the last gives no EEA country,
      // as with "en_US" followed by "de_DE".
      if (!MigrateLocale(store, logger, Consts::PersistencyGDPRLegacyLastLocale, "Last")) {
        MigrateLocale(store, logger, Consts::PersistencyGDPRLegacyOriginalLocale, "Original");
      }
    }

    if (store.GetBool(Consts::PersistencyGDPRLegacyConsentStatusSynced)) {
      store.StoreSynced();
    } else {
      // Marked as changed so that GDPRAdapter::ShouldSynchronize lets the migrated answer go to
      // the back-end.
      store.SetBool(Consts::PersistencyGDPRConsentStatusChanged, true);
    }
    logger.Debug("Migrated Status Sync state to true.");

    // Written last: an exception in an earlier step leaves it unset, and the migration is tried
    // again.
    store.SetBool(Consts::PersistencyGDPRMigrationFrom4x, true);
    logger.Debug("Migration completed.");
  } catch (...) {
    // Nothing is rethrown, so a failed migration does not stop the adapter's initialisation.
    const auto error = std::current_exception();
    logger.Error("Migration failed with an exception: " + sys::ExceptionMessage(error), error);
  }
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
