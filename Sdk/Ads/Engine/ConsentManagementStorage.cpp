/*
 * Keeps one player id and the time of that player's last consent in the preferences, the time as a
 * text of Unix milliseconds. Flush is the way to write the pair: it checks both values, skips a
 * time that is not newer for the same player, then sets and saves them together. The single
 * setters do not save.
 */
#include "Sdk/Ads/Engine/ConsentManagementStorage.h"

#include <charconv>
#include <cstdint>

#include "Base/WhiteSpace.h"
#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"

namespace Qalvi::QADE {

std::optional<std::string> ConsentManagementStorage::PlayerId() const {
  return stavo::Valstash::GetString(PlayerIdKey, std::nullopt);
}

void ConsentManagementStorage::SetPlayerId(const std::optional<std::string>& playerId) {
  stavo::Valstash::SetString(PlayerIdKey, playerId);
}

std::optional<sys::DateTime> ConsentManagementStorage::LastUpdated() const {
  const auto stored = stavo::Valstash::GetString(LastUpdatedKey, std::nullopt);
  if (sys::IsNullOrWhiteSpace(stored)) {
    AdLogger::Info("ConsentManagementStorage: There is no value available for LastUpdated");
    return std::nullopt;
  }
  std::int64_t milliseconds = 0;
  const char* end = stored->data() + stored->size();
  const auto [parsedTo, error] = std::from_chars(stored->data(), end, milliseconds);
  // The whole text must be a number in the 64-bit range: "123abc" or a leading space gives none,
  // as if no time were stored.
  if (error != std::errc() || parsedTo != end) return std::nullopt;
  return sys::DateTime::FromUnixMilliseconds(milliseconds);
}

void ConsentManagementStorage::SetLastUpdated(const std::optional<sys::DateTime>& lastUpdated) {
  if (!lastUpdated) {
    AdLogger::Info("ConsentManagementStorage: Cannot set LastUpdated because it is null");
    return;
  }
  stavo::Valstash::SetString(LastUpdatedKey, std::to_string(lastUpdated->ToUnixMilliseconds()));
}

void ConsentManagementStorage::Flush(const std::optional<std::string>& playerId,
                                     const std::optional<sys::DateTime>& lastUpdated) {
  // Both values are needed before either is written: SetLastUpdated ignores a none, which would
  // leave the new player with the old time.
  if (sys::IsNullOrWhiteSpace(playerId) || !lastUpdated) {
    AdLogger::Info("ConsentManagementStorage: Not flushing PlayerId and LastUpdated as values are either null or whitespaces");
    return;
  }
  // The age check holds only within one player. With 1000 stored, 1000 or 999 is skipped and 1001
  // written, but another player's 999 replaces the pair. A stored time that cannot be read is
  // overwritten too.
  if (playerId == PlayerId()) {
    const auto stored = LastUpdated();
    // Compared at the stored resolution, whole milliseconds.
    if (stored && stored->ToUnixMilliseconds() >= lastUpdated->ToUnixMilliseconds()) {
      AdLogger::Info("ConsentManagementStorage: Not flushing PlayerId and LastUpdated as values are already up-to-date");
      return;
    }
  }
  SetPlayerId(playerId);
  SetLastUpdated(lastUpdated);
  // One save for both, so a crash never pairs a player with another player's consent time.
  stavo::Valstash::Save();
  // Read back from the store, so the log shows what is held there and not what was passed in.
  const auto storedTime = LastUpdated();
  AdLogger::Info("ConsentManagementStorage: Flushed PlayerId: \"" + PlayerId().value_or("") + "\" and LastUpdated: \"" +
                 (storedTime ? ConsentTimeText(*storedTime) : std::string()) + "\" to storage");
}

// Removes both keys before the one save, so no id or time is left without its partner.
void ConsentManagementStorage::Clear() {
  stavo::Valstash::DeleteKey(PlayerIdKey);
  stavo::Valstash::DeleteKey(LastUpdatedKey);
  stavo::Valstash::Save();
  AdLogger::Info("ConsentManagementStorage: Cleared PlayerId and LastUpdated values from storage");
}

}  // namespace Qalvi::QADE
