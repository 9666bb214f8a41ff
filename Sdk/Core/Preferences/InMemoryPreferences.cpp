#include "Sdk/Core/Preferences/InMemoryPreferences.h"

namespace Qalvi::Core::Util {

template <class T>
T InMemoryPreferences::ValueOr(const Map<T>& map, std::string_view key, T defaultVal) {
  const auto found = map.find(key);
  return found == map.end() ? defaultVal : found->second;
}

template <class T>
void InMemoryPreferences::Set(Map<T>& map, std::string_view key, T val) {
  DeleteKey(key);
  map.emplace(std::string(key), std::move(val));
  isChanged_ = true;
}

std::int32_t InMemoryPreferences::GetInt(std::string_view key, std::int32_t defaultVal) {
  return ValueOr(ints_, key, defaultVal);
}
float InMemoryPreferences::GetFloat(std::string_view key, float defaultVal) {
  return ValueOr(floats_, key, defaultVal);
}
double InMemoryPreferences::GetDouble(std::string_view key, double defaultVal) {
  return ValueOr(doubles_, key, defaultVal);
}
std::string InMemoryPreferences::GetString(std::string_view key, const std::string& defaultVal) {
  return ValueOr(strings_, key, defaultVal);
}
std::int64_t InMemoryPreferences::GetLong(std::string_view key, std::int64_t defaultVal) {
  return ValueOr(longs_, key, defaultVal);
}
bool InMemoryPreferences::GetBool(std::string_view key, bool defaultVal) { return ValueOr(bools_, key, defaultVal); }

void InMemoryPreferences::SetInt(std::string_view key, std::int32_t val) { Set(ints_, key, val); }
void InMemoryPreferences::SetFloat(std::string_view key, float val) { Set(floats_, key, val); }
void InMemoryPreferences::SetDouble(std::string_view key, double val) { Set(doubles_, key, val); }
void InMemoryPreferences::SetString(std::string_view key, const std::string& val) { Set(strings_, key, val); }
void InMemoryPreferences::SetLong(std::string_view key, std::int64_t val) { Set(longs_, key, val); }
void InMemoryPreferences::SetBool(std::string_view key, bool val) { Set(bools_, key, val); }

bool InMemoryPreferences::HasKey(std::string_view key) {
  return ints_.contains(key) || longs_.contains(key) || floats_.contains(key) || doubles_.contains(key) ||
         strings_.contains(key) || bools_.contains(key);
}

void InMemoryPreferences::DeleteKey(std::string_view key) {
  const auto erase = [key](auto& map) {
    if (const auto found = map.find(key); found != map.end()) map.erase(found);
  };
  erase(ints_);
  erase(longs_);
  erase(floats_);
  erase(doubles_);
  erase(strings_);
  erase(bools_);
  isChanged_ = true;
}

void InMemoryPreferences::DeleteAll() {
  ints_.clear();
  longs_.clear();
  floats_.clear();
  doubles_.clear();
  strings_.clear();
  bools_.clear();
  isChanged_ = true;
}

}  // namespace Qalvi::Core::Util
