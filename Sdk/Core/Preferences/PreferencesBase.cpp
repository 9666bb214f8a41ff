#include "Sdk/Core/Preferences/PreferencesBase.h"

#include "Base/TypeName.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Util {

double PreferencesBase::GetDouble(std::string_view key, double defaultVal) {
  WarnNotImplemented("GetDouble(string key, double defaultVal)");
  return GetFloat(key, static_cast<float>(defaultVal));
}

void PreferencesBase::SetDouble(std::string_view key, double val) {
  WarnNotImplemented("SetDouble(string key, double val)");
  SetFloat(key, static_cast<float>(val));
}

bool PreferencesBase::GetBool(std::string_view key, bool defaultVal) {
  WarnNotImplemented("GetBool(string key, bool defaultVal = false)");
  return GetInt(key, defaultVal ? 1 : 0) != 0;
}

void PreferencesBase::SetBool(std::string_view key, bool val) {
  WarnNotImplemented("SetBool(string key, bool val)");
  SetInt(key, val ? 1 : 0);
}

void PreferencesBase::WarnNotImplemented(std::string_view operation) const {
  QLogger::Log<PreferencesBase>::Warn("{0}: please implement {1} method.", sys::DynamicTypeName(*this),
                                      std::string(operation));
}

}  // namespace Qalvi::Core::Util
