#pragma once
// One of the player's settings: its persistence key, its value of one kind and its listeners.

#include <cstdint>
#include <string>
#include <vector>

#include "Base/Object.h"
#include "Game/Shell/Settings/ISettings.h"

namespace Plovix::Shell {

class SettingsValue {
 public:
  enum class Type : std::int32_t { INT = 0, BOOL = 1, ENUM = 2 };

  // `value` must be of the kind's C++ type (bool for BOOL, int32 for INT and ENUM).
  SettingsValue(std::string dbKey, Type type, sys::Object value);

  const std::string& GetDBKey() const { return dbKey_; }
  Type GetSettingType() const { return type_; }
  const sys::Object& GetValue() const { return value_; }
  // sys::InvalidCastException, the value kept, when `value` is not of the setting's kind.
  void SetValue(const sys::Object& value);

  const std::vector<TovelGames::Framework::Services::Settings::SettingsListener>& GetListeners() const {
    return listeners_;
  }
  void AddListener(TovelGames::Framework::Services::Settings::SettingsListener listener);
  // Removes the first entry holding the same listener; nothing when there is none.
  void RemoveListener(const TovelGames::Framework::Services::Settings::SettingsListener& listener);
  // Drops every listener.
  void Clear() { listeners_.clear(); }

 private:
  std::string dbKey_;
  Type type_;
  sys::Object value_;
  std::vector<TovelGames::Framework::Services::Settings::SettingsListener> listeners_;
};

}  // namespace Plovix::Shell
