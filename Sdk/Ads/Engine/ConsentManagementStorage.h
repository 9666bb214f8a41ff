#pragma once
// Remembers, in the engine's key-value preferences, which player the consent session belongs to and
// when that player's consent was last given, so a restart decides whether to restore or clear the
// session. Survives restarts; main thread.

#include <optional>
#include <string>
#include <string_view>

#include "Base/DateTime.h"

namespace Qalvi::QADE {

class ConsentManagementStorage {
 public:
  static constexpr std::string_view PlayerIdKey = "qade_cmp_player_id";
  // Milliseconds since 1970-01-01 UTC, as decimal text.
  static constexpr std::string_view LastUpdatedKey = "qade_cmp_last_updated";

  std::optional<std::string> PlayerId() const;
  void SetPlayerId(const std::optional<std::string>& playerId);
  // None when nothing or no number is stored.
  std::optional<sys::DateTime> LastUpdated() const;
  void SetLastUpdated(const std::optional<sys::DateTime>& lastUpdated);

  // Stores both and saves the preferences, unless either is missing or the stored time of the same
  // player is already as late.
  void Flush(const std::optional<std::string>& playerId, const std::optional<sys::DateTime>& lastUpdated);
  // Removes both and saves the preferences.
  void Clear();
};

}  // namespace Qalvi::QADE
