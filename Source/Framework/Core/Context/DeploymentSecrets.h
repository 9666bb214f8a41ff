#pragma once
// The secrets a build gives the framework through its deployment settings: keys, IVs, salts and shared
// secrets that no source file holds. The game's context initialiser writes them, under the names they
// have in the "DeploymentSettings" asset, into the "ctx/deployment" context before any service starts;
// the framework's settings read them here. A missing or malformed value is logged as an error naming
// it (never showing it) and reads as none, so the feature that needs it fails at its start. Values are
// never logged. Main thread or any thread once written.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Core::DeploymentSecrets {

inline constexpr std::string_view ContextName = "ctx/deployment";

// The text under the name; none when it is missing, not a text or empty.
std::optional<std::string> Text(std::string_view name);
// A 16-byte AES key or IV written as 32 hexadecimal digits; none when missing or not of that form.
std::optional<std::array<std::uint8_t, 16>> Block(std::string_view name);
// The same check on a text kept as hexadecimal digits (an AES key handed on in that form).
std::optional<std::string> BlockHex(std::string_view name);

}  // namespace TovelGames::Framework::Core::DeploymentSecrets
