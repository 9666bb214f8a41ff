#pragma once
// The consent configuration the engine server sends with its start-up configuration: who manages
// consent (the native ad SDK itself or the consent-management SDK), with which settings, and which
// consent-platform template stands for which ad network. A plain value, replaced rather than edited.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Base/DateTime.h"
#include "Base/OrderedMap.h"

namespace Qalvi::QADE {

struct ConsentManagementConfiguration {
  enum class Implementation : std::int32_t { Qalvi = 0, Usercentrics = 1 };
  // Consent-platform template id to ad-network name, in the server's order.
  using Mappings = sys::OrderedMap<std::string, std::string>;

  ConsentManagementConfiguration() = default;
  ConsentManagementConfiguration(Implementation vendor, std::optional<std::string> settingsId, bool enabled,
                                 bool shouldReprompt, Mappings dpsMappings)
      : Vendor(vendor),
        SettingsId(std::move(settingsId)),
        Enabled(enabled),
        ShouldReprompt(shouldReprompt),
        DpsMappings(std::move(dpsMappings)) {}

  // The native SDK manages consent; nothing is enabled or mapped.
  static ConsentManagementConfiguration GetDefaultConfig() { return {}; }
  // The consent manager's settings id, the game's or the built-in one.
  static std::string GetDefaultSettingsId();

  bool UsingCmp() const { return Vendor == Implementation::Usercentrics; }
  // "Vendor = … SettingsId = … ControllerId = … LastUpdated = … Enabled = … ShouldReprompt = … DpsMappings = …"
  std::string ToString() const;

  Implementation Vendor = Implementation::Qalvi;
  std::optional<std::string> SettingsId;
  // The consent session the server knows for the player.
  std::optional<std::string> ControllerId;
  // When the player's consent was last updated at the server (UTC).
  std::optional<sys::DateTime> LastUpdated;
  bool Enabled = false;
  bool ShouldReprompt = false;
  Mappings DpsMappings;
};

// "Qalvi" or "Usercentrics".
std::string VendorName(ConsentManagementConfiguration::Implementation vendor);
// A moment of the consent records in the default text form of a time with its offset, which is zero:
// "MM/dd/yyyy HH:mm:ss +00:00".
std::string ConsentTimeText(const sys::DateTime& utc);

}  // namespace Qalvi::QADE
