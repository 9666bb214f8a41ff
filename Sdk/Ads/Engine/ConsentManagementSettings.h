#pragma once
// The consent settings the ad engine ships with, used when neither the game nor the engine server
// gives its own.

#include <string_view>

namespace Qalvi::QADE::ConsentManagementSettings {

// The consent-management service's settings id of the ad engine's consent configuration.
inline constexpr std::string_view DefaultSettingsId = "QadeCmpAds2025";

}  // namespace Qalvi::QADE::ConsentManagementSettings
