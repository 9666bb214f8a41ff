/*
 * Keeps the player's settings in memory between Start and Destroy, backed by the persistence
 * service. Start fills the map from stored values or defaults; SetSetting changes a value,
 * persists it and then calls its listeners. The getters go through Expect and throw for a type
 * that is not loaded, while SetSetting and the listener calls ignore it.
 */
#include "Game/Shell/Settings/SettingsProvider.h"

#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Core/Application.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"
#include "Source/Framework/Core/Infra/LanguageExtensions.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Core::EnumUtils;
using TovelGames::Framework::Core::Infra::LanguageExtensions;

// Stored values are filed under these keys: rename one and Start falls back to its default, so a
// muted sound would come back on.
constexpr const char* kSoundKey = "key_sndEnabled";
constexpr const char* kLanguageKey = "key_language";
constexpr const char* kAdsKey = "ads_enabled";

std::string NoSettingsOf(SettingsProvider::SettingsType type) {
  return "No Settings of type : " + *EnumUtils::ToString<SettingsProvider::SettingsType>(type);
}

}  // namespace

void SettingsProvider::Start() {
  // ENUM values are held as int32, hence the cast. The default is not written back, so until
  // SetSetting stores a language each start follows the device's.
  const auto systemLanguage = static_cast<std::int32_t>(LanguageExtensions::ToLanguage(stavo::Application::systemLanguage()));
  std::map<SettingsType, SettingsValue> settings;
  settings.emplace(SettingsType::SFX,
                   SettingsValue(kSoundKey, SettingsValue::Type::BOOL, persistency_->GetBool(kSoundKey, true)));
  settings.emplace(SettingsType::LANGUAGE, SettingsValue(kLanguageKey, SettingsValue::Type::ENUM,
                                                         persistency_->GetInt(kLanguageKey, systemLanguage)));
  settings.emplace(SettingsType::ADS_ENABLED,
                   SettingsValue(kAdsKey, SettingsValue::Type::BOOL, persistency_->GetBool(kAdsKey, true)));
  // Swapped in only after every read, so an exception above leaves the earlier map as it was.
  settingsObjects_ = std::move(settings);
}

void SettingsProvider::Destroy() {
  for (auto& [type, setting] : settingsObjects_) setting.Clear();
  settingsObjects_.clear();
}

SettingsValue* SettingsProvider::Find(SettingsType type) {
  const auto found = settingsObjects_.find(type);
  return found == settingsObjects_.end() ? nullptr : &found->second;
}

void SettingsProvider::AddSettingsListener(SettingsType type, SettingsListener listener) {
  if (SettingsValue* setting = Find(type)) setting->AddListener(std::move(listener));
}

void SettingsProvider::RemoveSettingsListener(SettingsType type, const SettingsListener& listener) {
  if (SettingsValue* setting = Find(type)) setting->RemoveListener(listener);
}

void SettingsProvider::SetSetting(SettingsType type, const sys::Object& value) {
  SettingsValue* setting = Find(type);
  if (!setting) return;
  // Throws on a value of the wrong kind before persistence or a listener sees it, so the As calls
  // below find the type they ask for.
  setting->SetValue(value);
  if (setting->GetSettingType() == SettingsValue::Type::BOOL) {
    persistency_->SetBool(setting->GetDBKey(), *value.As<bool>(), true);
  } else {
    persistency_->SetInt(setting->GetDBKey(), *value.As<std::int32_t>(), true);
  }
  // A copy: a listener may add or remove listeners, or clear the settings, while being called.
  const std::vector<SettingsListener> listeners = setting->GetListeners();
  // Called even when the value has not changed. Listeners get no argument; the getters already
  // return the new value to them.
  for (const SettingsListener& listener : listeners) {
    if (listener && *listener) (*listener)();
  }
}

const SettingsValue& SettingsProvider::Expect(SettingsType type, SettingsValue::Type kind, const char* kindName) {
  const SettingsValue* setting = Find(type);
  if (!setting) throw sys::Exception(NoSettingsOf(type));
  // INT and ENUM are both int32 yet not interchangeable: GetSettingInt(LANGUAGE) throws, because
  // LANGUAGE was created as ENUM.
  if (setting->GetSettingType() != kind) throw sys::Exception(NoSettingsOf(type) + "does not hold " + kindName + " value");
  return *setting;
}

std::int32_t SettingsProvider::GetSettingEnumValue(SettingsType type) {
  return *Expect(type, SettingsValue::Type::ENUM, "ENUM").GetValue().As<std::int32_t>();
}

std::int32_t SettingsProvider::GetSettingInt(SettingsType type) {
  return *Expect(type, SettingsValue::Type::INT, "INT").GetValue().As<std::int32_t>();
}

bool SettingsProvider::GetSettingBool(SettingsType type) {
  return *Expect(type, SettingsValue::Type::BOOL, "BOOL").GetValue().As<bool>();
}

}  // namespace Plovix::Shell
