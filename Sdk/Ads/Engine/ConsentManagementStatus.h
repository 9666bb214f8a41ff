#pragma once
// Consent per ad network, as handed to the game when consent changes: the consent platform's answers
// put through the configuration's template-to-network mappings. One entry per network; when two
// templates map to one network, the later consent in the list wins (in the first one's place).

#include <optional>
#include <string>
#include <vector>

#include "Engine/Consent/UsercentricsTypes.h"
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"

namespace Qalvi::QADE {

// Ad-network name to consent, in the order the networks were first named.
using NetworkConsents = sys::OrderedMap<std::string, bool>;

struct ConsentManagementStatus {
  using Mappings = ConsentManagementConfiguration::Mappings;

  ConsentManagementStatus() = default;
  // The consent-management SDK's current consents, none before the SDK is initialised.
  static ConsentManagementStatus FromSdk(const Mappings* mappings);
  // Each consent whose template is mapped; none consents or mappings give no entry.
  static ConsentManagementStatus FromConsents(const std::optional<std::vector<stavo::UsercentricsServiceConsent>>& consents,
                                              const Mappings* mappings);
  // Every mapped network with the one consent.
  static ConsentManagementStatus FromValue(bool consent, const Mappings* mappings);

  NetworkConsents Consents;
};

}  // namespace Qalvi::QADE
