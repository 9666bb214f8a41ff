#pragma once
// The player's settings (sound effects, language, ads enabled), read from the persistence service once
// when the service starts, served from memory and written through on every change.

#include <cstdint>
#include <map>
#include <vector>

#include "Game/Shell/Settings/ISettings.h"
#include "Game/Shell/Settings/SettingsType.h"
#include "Game/Shell/Settings/SettingsValue.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell {

class SettingsProvider final
    : public TovelGames::Framework::Core::AbstractService,
      public TovelGames::Framework::Services::Settings::ISettings<TovelGames::Framework::Services::Settings::SettingsType> {
 public:
  using SettingsType = TovelGames::Framework::Services::Settings::SettingsType;
  using SettingsListener = TovelGames::Framework::Services::Settings::SettingsListener;

  SettingsProvider() = default;

  void AddSettingsListener(SettingsType type, SettingsListener listener) override;
  void RemoveSettingsListener(SettingsType type, const SettingsListener& listener) override;
  using ISettings::SetSetting;
  void SetSetting(SettingsType type, const sys::Object& value) override;
  std::int32_t GetSettingEnumValue(SettingsType type) override;
  std::int32_t GetSettingInt(SettingsType type) override;
  bool GetSettingBool(SettingsType type) override;

  // Reads the three settings; the language defaults to the device's.
  void Start() override;
  // Drops every setting with its listeners.
  void Destroy() override;
  std::vector<TovelGames::Framework::Core::ServiceDependencySlot*> DependencySlots() override { return {&persistency_}; }

 private:
  SettingsValue* Find(SettingsType type);
  // The setting of that kind; sys::Exception naming the type when there is none or it is of another kind.
  const SettingsValue& Expect(SettingsType type, SettingsValue::Type kind, const char* kindName);

  TovelGames::Framework::Core::ServiceDependency<TovelGames::Framework::Services::Persistence::IPersistencyService>
      persistency_;
  std::map<SettingsType, SettingsValue> settingsObjects_;
};

}  // namespace Plovix::Shell
