/*
 * Checks the text form of a consent configuration and the way consents given per template become
 * consents per network. Both tests work on plain values, with no host or SDK running. The mappings
 * lead from a template id to a network name, and that name is the key of the resulting status, so
 * several templates can end in one entry.
 */
#include <gtest/gtest.h>

#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"
#include "Sdk/Ads/Engine/ConsentManagementStatus.h"

namespace Qalvi::QADE {
namespace {

TEST(ConsentManagementConfigurationTests, TheTextFormNamesEveryFieldWithTheMappingsAsPairs) {
  ConsentManagementConfiguration::Mappings mappings;
  mappings.Add("T1", "admob");
  mappings.Add("T2", "tapjoy");
  ConsentManagementConfiguration config(ConsentManagementConfiguration::Implementation::Usercentrics, "S1", true, false,
                                        mappings);
  config.ControllerId = "C1";
  config.LastUpdated = sys::DateTime::FromUnixMilliseconds(1'700'000'000'000);

  EXPECT_EQ(config.ToString(),
            "Vendor = Usercentrics SettingsId = S1 ControllerId = C1 LastUpdated = 11/14/2023 22:13:20 +00:00 "
            "Enabled = True ShouldReprompt = False DpsMappings = [T1, admob],[T2, tapjoy]");
  // Fields without a value print as nothing, but the separators around them stay, which is why two
  // spaces follow "SettingsId =".
  EXPECT_EQ(ConsentManagementConfiguration::GetDefaultConfig().ToString(),
            "Vendor = Qalvi SettingsId =  ControllerId =  LastUpdated =  Enabled = False ShouldReprompt = False "
            "DpsMappings = ");
}

TEST(ConsentManagementConfigurationTests, AStatusHoldsOneEntryPerMappedNetworkAndNothingWithoutMappingsOrConsents) {
  ConsentManagementConfiguration::Mappings mappings;
  mappings.Add("T1", "admob");
  mappings.Add("T2", "tapjoy");
  mappings.Add("T3", "admob");
  // T9 has no mapping and drops out. T1 and T3 both map to admob, so these four consents give two
  // entries, and T3's false replaces T1's true.
  const std::vector<stavo::UsercentricsServiceConsent> consents{
      {"T1", true, "", false}, {"T9", true, "", false}, {"T2", false, "", false}, {"T3", false, "", false}};

  const auto fromConsents = ConsentManagementStatus::FromConsents(consents, &mappings).Consents;
  ASSERT_EQ(fromConsents.Size(), 2u);
  EXPECT_EQ(*fromConsents.Find("admob"), false);  // the later template's consent
  EXPECT_EQ(*fromConsents.Find("tapjoy"), false);
  // Three mappings name only two distinct networks, hence two entries.
  EXPECT_EQ(ConsentManagementStatus::FromValue(true, &mappings).Consents.Size(), 2u);
  EXPECT_TRUE(ConsentManagementStatus::FromConsents(consents, nullptr).Consents.Empty());
  EXPECT_TRUE(ConsentManagementStatus::FromConsents(std::nullopt, &mappings).Consents.Empty());
  EXPECT_TRUE(ConsentManagementStatus::FromValue(true, nullptr).Consents.Empty());
}

}  // namespace
}  // namespace Qalvi::QADE
