#pragma once
// The player's settings, by type, with listeners called whenever one is set.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "Base/Object.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::Settings {

// Listeners are told apart by identity: removing one removes the entry holding that same pointer.
using SettingsListener = std::shared_ptr<const std::function<void()>>;

template <class TType>
class ISettings : public virtual Core::IService {
 public:
  // Duplicates allowed; a type without a setting is ignored.
  virtual void AddSettingsListener(TType type, SettingsListener listener) = 0;
  // Removes one occurrence; a type without a setting is ignored.
  virtual void RemoveSettingsListener(TType type, const SettingsListener& listener) = 0;
  // Stores the value (a bool, an int32, or an enumeration's int32), writes it through at once and then
  // calls the setting's listeners, even when the value did not change. A type without a setting is
  // ignored; a value of another kind than the setting's throws sys::InvalidCastException.
  virtual void SetSetting(TType type, const sys::Object& value) = 0;
  template <class TEnum>
    requires std::is_enum_v<TEnum>
  void SetSetting(TType type, TEnum value) {
    SetSetting(type, sys::Object(static_cast<std::int32_t>(value)));
  }

  // The getters throw sys::Exception when there is no such setting or it holds another kind.
  template <class TEnum>
    requires std::is_enum_v<TEnum>
  TEnum GetSettingEnum(TType type) {
    return static_cast<TEnum>(GetSettingEnumValue(type));
  }
  virtual std::int32_t GetSettingEnumValue(TType type) = 0;
  virtual std::int32_t GetSettingInt(TType type) = 0;
  virtual bool GetSettingBool(TType type) = 0;
};

}  // namespace TovelGames::Framework::Services::Settings
