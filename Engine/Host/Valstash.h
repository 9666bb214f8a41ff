#pragma once
// The running engine's key-value preferences ("Valstash"), as the engine's static preferences API.
// Every caller shares the one store; see PreferencesStore for the rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stavo {

class Valstash {
 public:
  static bool HasKey(std::string_view key);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::optional<std::string> GetString(std::string_view key,
                                              std::optional<std::string> defaultValue = std::string());
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  // None deletes the key.
  static void SetString(std::string_view key, std::optional<std::string> value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
  // A change not saved yet exists.
  static bool HasUnsavedChanges();
};

}  // namespace stavo
