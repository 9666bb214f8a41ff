#include "Engine/Host/Valstash.h"

#include "Engine/Host/Engine.h"

namespace stavo {
namespace {

PreferencesStore& Store() { return Engine::Current().Preferences(); }

}  // namespace

bool Valstash::HasKey(std::string_view key) { return Store().HasKey(key); }
std::int32_t Valstash::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}
float Valstash::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::optional<std::string> Valstash::GetString(std::string_view key, std::optional<std::string> defaultValue) {
  return Store().GetString(key, std::move(defaultValue));
}
void Valstash::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void Valstash::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Valstash::SetString(std::string_view key, std::optional<std::string> value) {
  Store().SetString(key, std::move(value));
}
void Valstash::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Valstash::DeleteAll() { Store().DeleteAll(); }
void Valstash::Save() { Store().Save(); }
bool Valstash::HasUnsavedChanges() { return Store().IsDirty(); }

}  // namespace stavo
