#include "Source/Framework/Core/Dictionary/PreferencesBackup.h"

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Host/Valstash.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

constexpr std::string_view kKeySeparator = "||";

std::string JoinKeys(const TextMap& map) {
  std::string keys;
  for (const auto& [key, value] : map) {
    if (!keys.empty()) keys += kKeySeparator;
    keys += key;
  }
  return keys;
}

std::vector<std::string> SplitKeys(std::string_view keys) {
  std::vector<std::string> parts;
  while (!keys.empty()) {
    const std::size_t end = keys.find(kKeySeparator);
    if (end != 0) parts.emplace_back(keys.substr(0, end));
    if (end == std::string_view::npos) break;
    keys.remove_prefix(end + kKeySeparator.size());
  }
  return parts;
}

}  // namespace

PreferencesBackup::PreferencesBackup(std::string fileName, const DictionaryFileSettings& settings)
    : fileName_(std::move(fileName)),
      flagKey_("usingBackup-" + fileName_),
      keysKey_("keys_" + fileName_),
      cipher_(settings.encryptionKey, settings.encryptionIv) {}

bool PreferencesBackup::IsStored() const {
  return stavo::Valstash::HasKey(flagKey_) && stavo::Valstash::GetInt(flagKey_) == 1;
}

void PreferencesBackup::RestoreInto(TextMap& map) {
  for (const std::string& key : SplitKeys(stavo::Valstash::GetString(keysKey_).value_or(""))) {
    if (!stavo::Valstash::HasKey(key)) continue;
    map[key] = ValueText(stavo::Valstash::GetString(key).value_or(""));
  }
}

void PreferencesBackup::Store(const TextMap& map) {
  for (const auto& [key, value] : map) {
    // As a JSON text, so that blank values survive the cipher, which keeps no blank records.
    stavo::Valstash::SetString(key, cipher_.Encrypt(nlohmann::ordered_json(value).dump()));
  }
  stavo::Valstash::SetString(keysKey_, JoinKeys(map));
  stavo::Valstash::SetInt(flagKey_, 1);
  stavo::Valstash::Save();
}

void PreferencesBackup::Clear(const TextMap& map) {
  for (const auto& [key, value] : map) stavo::Valstash::DeleteKey(key);
  // Keys removed from the map since the backup was stored go too.
  for (const std::string& key : SplitKeys(stavo::Valstash::GetString(keysKey_).value_or(""))) {
    stavo::Valstash::DeleteKey(key);
  }
  stavo::Valstash::SetInt(flagKey_, 0);
  if (stavo::Valstash::HasKey(keysKey_)) stavo::Valstash::DeleteKey(keysKey_);
  // Saved at once: a stale backup left marked would override newer files at the next start.
  stavo::Valstash::Save();
}

std::string PreferencesBackup::ValueText(const std::string& stored) {
  try {
    const nlohmann::ordered_json value = nlohmann::ordered_json::parse(cipher_.Decrypt(stored));
    if (value.is_string()) return value.get<std::string>();
  } catch (const std::exception&) {
    // not ciphered: the plain form of earlier versions
  }
  return stored;
}

}  // namespace TovelGames::Framework::Core::Dictionary
