/*
 * Gives the consent configuration its text forms for logs and asks the consent manager for the
 * default settings id on each call.
 */
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"

#include "Sdk/Ads/Engine/ConsentManager.h"

namespace Qalvi::QADE {

std::string ConsentManagementConfiguration::GetDefaultSettingsId() { return ConsentManager::Instance()->DefaultSettingsId(); }

std::string ConsentManagementConfiguration::ToString() const {
  std::string mappings;
  // Two mappings give "[t1, NetA],[t2, NetB]"; with none the text ends after "DpsMappings = ".
  for (const auto& [templateId, network] : DpsMappings) {
    if (!mappings.empty()) mappings += ",";
    mappings += "[" + templateId + ", " + network + "]";
  }
  return "Vendor = " + VendorName(Vendor) + " SettingsId = " + SettingsId.value_or("") +
         " ControllerId = " + ControllerId.value_or("") +
         " LastUpdated = " + (LastUpdated ? ConsentTimeText(*LastUpdated) : std::string()) +
         " Enabled = " + (Enabled ? "True" : "False") + " ShouldReprompt = " + (ShouldReprompt ? "True" : "False") +
         " DpsMappings = " + mappings;
}

std::string VendorName(ConsentManagementConfiguration::Implementation vendor) {
  // A number outside the enum also reads as "Qalvi".
  return vendor == ConsentManagementConfiguration::Implementation::Usercentrics ? "Usercentrics" : "Qalvi";
}

// Only appends the offset and converts nothing, so a local time passed here would be labelled
// wrongly.
std::string ConsentTimeText(const sys::DateTime& utc) { return utc.ToString() + " +00:00"; }

}  // namespace Qalvi::QADE
