/*
 * Carries the saves of an older storage format over into the persistence service, once. The
 * constructor does the whole job: it reads the signed file into values_, lays the Valstash backup
 * over it, and has MigrateData copy the known keys with their types. MigratedFlag is written last
 * and makes later constructions return at once. If Valstash still holds one of two older keys, the
 * constructor stops after noting that in values_ and copies nothing. clearBackup is a separate
 * step that removes the Valstash entries named in values_.
 */
#include "Game/Shell/Migration/BeforeOxetDataMigration.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Invariant.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalReader.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Services::Persistence::IPersistencyService;

constexpr std::string_view kKeysKey = "keys-Persistence";
constexpr std::string_view kUsingBackupKey = "usingBackup-Persistence";
constexpr std::string_view kSeparator = "||";
// Holds a list of names, not a setting: each name with "NetCfg_" in front is a key of its own. It
// is missing from kStringKeys because MigrateData handles it separately.
constexpr std::string_view kNetConfigKeys = "NetCfg_KeyData";

// These tables decide what is migrated and as which type. The old format keeps every value as
// text, so a key without an entry here is left behind, apart from those listed under
// kNetConfigKeys.
constexpr std::array<std::string_view, 18> kStringKeys = {
    "keys-Persistence", "userService_UserId", "ab_active_test_key", "purchaseDbKey", "pending_level_up_key",
    "parse_weights_dictionary_v2", "saved_prev_weights", "install_date_key", "pause_date_key", "reward_key",
    "gameState", "first_time_date", "expiring_date", "database_float_Keys", "database_int_Keys",
    "database_string_Keys", "database_bool_Keys", "database_long_Keys"};
constexpr std::array<std::string_view, 15> kIntKeys = {
    "usingBackup-Persistence", "UserChallengeScore", "key_language", "game_id", "game_end_count",
    "game_start_count", "game_start_counter", "level_key", "experience_key", "config_version", "booster_price",
    "coin_multiplier", "NetCfg_config_version", "NetCfg_booster_price", "NetCfg_coin_multiplier"};
constexpr std::array<std::string_view, 37> kBoolKeys = {
    "ab_new_user_key", "is_old_data_migrated", "facebookBound", "AttributionSent", "notifications_enabled",
    "key_sndEnabled", "ads_enabled", "purchase_is_first_purchase", "finance_firstStart",
    "booster_tutorial_first_display_key", "coin_info_first_display_key", "plovix_info_first_display_key",
    "is_first_purchase", "GPGSInitialAuth", "GPGSIsSignedIn", "level_info_first_display_key", "m_first_display_key",
    "initial_tutorial_finished", "show_interstitial_after_home_click", "show_interstitial_after_rewarded",
    "disable_rewarded_video_on_remove_ads", "is_first_bomb_triggered", "is_new_player", "retention_day_1_key",
    "retention_day_7_key", "retention_day_30_key", "time_setted", "opened_starter_inGame", "has_coin_doubler",
    "has_remove_ads", "has_starter_pack", "explosion_tutorial_finished", "NetCfg_show_interstitial_after_home_click",
    "NetCfg_show_interstitial_after_rewarded", "NetCfg_disable_rewarded_video_on_remove_ads"};
constexpr std::array<std::string_view, 4> kLongKeys = {"highscore", "n_day1timestamp", "n_day7timestamp",
                                                       "last_session_time_key"};
constexpr std::array<std::string_view, 1> kFloatKeys = {"NetCfg_interstitialDelay"};

// Splits at each "||" and drops empty names: "a||b||" gives "a" and "b", and an empty text gives
// no names. When no separator is left, `at` is npos, so substr takes the whole rest and the loop
// ends.
std::vector<std::string> SplitNames(std::string_view joined) {
  std::vector<std::string> names;
  while (true) {
    const std::size_t at = joined.find(kSeparator);
    const std::string_view name = joined.substr(0, at);
    if (!name.empty()) names.emplace_back(name);
    if (at == std::string_view::npos) return names;
    joined.remove_prefix(at + kSeparator.size());
  }
}

// The lambda takes unsigned char because std::toupper is undefined for negative char values.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The value itself stays out of the log: it may be the player's id, a purchase or the saved game.
template <class T>
std::optional<T> Parsed(std::string_view key, std::optional<T> parsed, std::string_view type) {
  // An empty result is passed on to the caller, which then skips that key; one unreadable value
  // does not stop the migration.
  if (!parsed) {
    stavo::Console::LogWarning("[BeforeOxetDataMigration] The saved value of \"" + std::string(key) + "\" is not " +
                               std::string(type) + "; it is left out.");
  }
  return parsed;
}

}  // namespace

BeforeOxetDataMigration::BeforeOxetDataMigration(std::shared_ptr<IPersistencyService> persistence,
                                                 LegacySaveSecrets secrets)
    : persistence_(std::move(persistence)), secrets_(std::move(secrets)) {
  if (persistence_->GetBool(MigratedFlag, false)) return;
  {
    // The lock covers only this block, since checkAndRecoverFromBackup takes valuesLock_ again;
    // still holding a non-recursive mutex there would deadlock.
    std::lock_guard lock(valuesLock_);
    // An unreadable or wrongly signed file counts as an empty one, and the backup can still supply
    // values.
    values_ = ReadSignedFile().value_or(ValueMap());
    const bool olderVersion = stavo::Valstash::HasKey("bestScore") || stavo::Valstash::HasKey("saved.game");
    // Stored as text like the other values; the kBoolKeys pass later copies it as a bool.
    values_.Set("is_old_data_migrated", olderVersion ? "false" : "true");
    // MigratedFlag stays unset on this path, so the next construction goes through these checks
    // again.
    if (olderVersion) return;
  }
  checkAndRecoverFromBackup();
  stavo::Console::Log("[BeforeOxetDataMigration] Saved Data: " + std::to_string(values_.Size()) + " values");
  MigrateData();
}

// Returns the values only if the signature matches; a read error, a parse error or a mismatch
// gives nullopt, so partly read data never gets out.
std::optional<BeforeOxetDataMigration::ValueMap> BeforeOxetDataMigration::ReadSignedFile() const {
  const std::string folder = stavo::Application::persistentDataPath();
  try {
    TovelGames::Framework::Core::File::EncryptedLocalReader signatureFile(folder + "/persign", secrets_.keyHex,
                                                                         secrets_.iv);
    const std::optional<std::string> signature = signatureFile.ReadLine();
    TovelGames::Framework::Core::File::EncryptedLocalReader dataFile(folder + "/persist", secrets_.keyHex,
                                                                    secrets_.iv);
    ValueMap values;
    // The digest covers salt, all data lines in order, then salt again: lines A and B are signed
    // as salt+A+B+salt.
    std::string signedText = secrets_.salt;
    while (const std::optional<std::string> line = dataFile.ReadLine()) {
      signedText += *line;
      // Each line is a complete record that replaces the one before, so the last line's values
      // remain, while the digest still covers every line.
      values = ValueMap();
      const nlohmann::ordered_json record = nlohmann::ordered_json::parse(*line);
      for (const auto& [key, value] : record.items()) {
        // get throws for a value that is not a JSON string, and the catch below then rejects the
        // whole file.
        values.Set(key, value.get<std::string>());
      }
    }
    signedText += secrets_.salt;
    // The comparison is case-sensitive and the stored signature is in upper case, hence Upper.
    const std::string digest = Upper(TovelGames::Framework::Core::Crypto::CryptoExtensions::ToMD5(signedText));
    if (signature && *signature == digest) return values;
  } catch (const std::exception& error) {
    stavo::Console::LogWarning(std::string("[BeforeOxetDataMigration] The saved data cannot be read: ") + error.what());
  }
  return std::nullopt;
}

void BeforeOxetDataMigration::checkAndRecoverFromBackup() {
  std::lock_guard lock(valuesLock_);
  if (stavo::Valstash::HasKey(kUsingBackupKey) && stavo::Valstash::GetInt(kUsingBackupKey) == 1) {
    stavo::Console::Log("[PERSISTENCE] Previous backup detected for Persistence DB, loading...");
  }
  // The names come from Valstash itself, not from the file, so a backup can be read even when the
  // file gave nothing. Its values are set after the file's.
  for (const std::string& name : SplitNames(stavo::Valstash::GetString(kKeysKey).value_or(std::string()))) {
    // Without this test a listed name that has no entry would be stored as an empty text.
    if (!stavo::Valstash::HasKey(name)) continue;
    values_.Set(name, stavo::Valstash::GetString(name).value_or(std::string()));
  }
}

void BeforeOxetDataMigration::MigrateData() {
  IPersistencyService& persistence = *persistence_;
  // Walks a key table and calls `copy` for the keys that have a value; absent keys are not
  // written, so no defaults reach the new store.
  const auto each = [this](auto keys, auto copy) {
    for (const std::string_view key : keys) {
      if (const std::string* value = values_.Find(std::string(key))) copy(key, *value);
    }
  };
  each(kStringKeys, [&](std::string_view key, const std::string& value) { persistence.SetString(key, value, true); });
  if (const std::string* names = values_.Find(std::string(kNetConfigKeys))) {
    persistence.SetString(kNetConfigKeys, *names, true);
    // For the name "config_version" this copies "NetCfg_config_version" as a string. The same key
    // also stands in kIntKeys, so the next pass writes it as an int too.
    for (const std::string& name : SplitNames(*names)) {
      const std::string key = "NetCfg_" + name;
      if (const std::string* value = values_.Find(key)) persistence.SetString(key, *value, true);
    }
  }
  each(kIntKeys, [&](std::string_view key, const std::string& value) {
    if (const auto parsed = Parsed(key, sys::ParseInt32(value), "an int")) persistence.SetInt(key, *parsed, true);
  });
  each(kBoolKeys, [&](std::string_view key, const std::string& value) {
    if (const auto parsed = Parsed(key, sys::ParseBoolean(value), "a bool")) persistence.SetBool(key, *parsed, true);
  });
  each(kLongKeys, [&](std::string_view key, const std::string& value) {
    if (const auto parsed = Parsed(key, sys::ParseInt64(value), "a long")) persistence.SetLong(key, *parsed, true);
  });
  each(kFloatKeys, [&](std::string_view key, const std::string& value) {
    if (const auto parsed = Parsed(key, sys::ParseFloat(value), "a float")) persistence.SetFloat(key, *parsed, true);
  });
  // Comes last on purpose: if a step above throws, the flag stays unset and the next construction
  // migrates again from the start.
  persistence.SetBool(MigratedFlag, true, true);
}

void BeforeOxetDataMigration::clearBackup() {
  // values_ holds the file's keys as well as the backup's, so entries of both names are deleted
  // from Valstash.
  for (const auto& [key, value] : values_) stavo::Valstash::DeleteKey(key);
  // Follows the loop because values_ may contain this very key, and the loop would then delete the
  // 0.
  stavo::Valstash::SetInt(kUsingBackupKey, 0);
  // Without the name list checkAndRecoverFromBackup finds nothing to load.
  if (stavo::Valstash::HasKey(kKeysKey)) stavo::Valstash::DeleteKey(kKeysKey);
}

}  // namespace Plovix::Shell
