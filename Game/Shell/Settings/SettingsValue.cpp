/*
 * Ties a setting's value to its declared kind: the constructor and later writes both go through
 * SetValue, which checks before it stores. Listeners are kept in the order they were added, and
 * calling them is left to the owner.
 */
#include "Game/Shell/Settings/SettingsValue.h"

#include <algorithm>
#include <utility>

#include "Base/Exception.h"

namespace Plovix::Shell {
namespace {

// Nothing is converted: an int32 1 offered to a BOOL setting is refused.
bool HoldsKind(const sys::Object& value, SettingsValue::Type type) {
  return type == SettingsValue::Type::BOOL ? value.Is<bool>() : value.Is<std::int32_t>();
}

}  // namespace

SettingsValue::SettingsValue(std::string dbKey, Type type, sys::Object value)
    : dbKey_(std::move(dbKey)), type_(type) {
  SetValue(value);
}

void SettingsValue::SetValue(const sys::Object& value) {
  if (!HoldsKind(value, type_)) {
    throw sys::InvalidCastException("The setting \"" + dbKey_ + "\" cannot hold a value of type " +
                                    (value.IsNull() ? std::string("null") : value.TypeFullName()) + ".");
  }
  value_ = value;
}

void SettingsValue::AddListener(TovelGames::Framework::Services::Settings::SettingsListener listener) {
  listeners_.push_back(std::move(listener));
}

void SettingsValue::RemoveListener(const TovelGames::Framework::Services::Settings::SettingsListener& listener) {
  // A listener added twice has to be removed twice.
  const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
  if (found != listeners_.end()) listeners_.erase(found);
}

}  // namespace Plovix::Shell
