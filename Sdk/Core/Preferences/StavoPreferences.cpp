#include "Sdk/Core/Preferences/StavoPreferences.h"

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Engine/Host/Valstash.h"
#include "Sdk/Core/Conversion/ConvertInvariant.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::StavoUtil {

namespace {

bool IsValidKey(std::string_view key) { return static_cast<bool>(ErrorHandling::Preconditions::NotNullOrEmpty(key)); }

void LogUnreadableLong(std::string_view kind, const sys::Exception& error) {
  // The text goes in as an argument: stored text may hold braces.
  QLogger::Log<StavoPreferences>::Error("{0}: {1}. Stack trace: {2}", std::string(kind), std::string(error.what()),
                                        error.StackTrace());
}

}  // namespace

std::int32_t StavoPreferences::GetInt(std::string_view key, std::int32_t defaultVal) {
  return IsValidKey(key) ? stavo::Valstash::GetInt(key, defaultVal) : defaultVal;
}

float StavoPreferences::GetFloat(std::string_view key, float defaultVal) {
  return IsValidKey(key) ? stavo::Valstash::GetFloat(key, defaultVal) : defaultVal;
}

std::string StavoPreferences::GetString(std::string_view key, const std::string& defaultVal) {
  if (!IsValidKey(key)) return defaultVal;
  return stavo::Valstash::GetString(key, defaultVal).value_or(defaultVal);
}

std::int64_t StavoPreferences::GetLong(std::string_view key, std::int64_t defaultVal) {
  if (!IsValidKey(key)) return defaultVal;
  const std::string text = GetString(key, sys::ToInvariantString(defaultVal));
  try {
    return Util::ConvertInvariant::ToInt64(text);
  } catch (const sys::FormatException& error) {
    LogUnreadableLong("FormatException", error);
  } catch (const sys::OverflowException& error) {
    // Stored text from elsewhere must not take the caller down.
    LogUnreadableLong("OverflowException", error);
  }
  return defaultVal;
}

double StavoPreferences::GetDouble(std::string_view key, double defaultVal) {
  if (!IsValidKey(key)) return defaultVal;
  const std::string text = GetString(key, sys::ToInvariantString(defaultVal));
  double value = 0;
  return Util::StringUtil::TryParseInvariant(text, value) ? value : defaultVal;
}

bool StavoPreferences::GetBool(std::string_view key, bool defaultVal) {
  if (!IsValidKey(key)) return defaultVal;
  return GetInt(key, defaultVal ? 1 : 0) != 0;
}

void StavoPreferences::SetInt(std::string_view key, std::int32_t val) {
  if (!IsValidKey(key)) return;
  stavo::Valstash::SetInt(key, val);
  mIsChanged_ = true;
}

void StavoPreferences::SetFloat(std::string_view key, float val) {
  if (!IsValidKey(key)) return;
  stavo::Valstash::SetFloat(key, val);
  mIsChanged_ = true;
}

void StavoPreferences::SetString(std::string_view key, const std::string& val) {
  if (!IsValidKey(key)) return;
  stavo::Valstash::SetString(key, val);
  mIsChanged_ = true;
}

void StavoPreferences::SetLong(std::string_view key, std::int64_t val) { SetString(key, sys::ToInvariantString(val)); }

void StavoPreferences::SetDouble(std::string_view key, double val) { SetString(key, sys::ToInvariantString(val)); }

void StavoPreferences::SetBool(std::string_view key, bool val) { SetInt(key, val ? 1 : 0); }

bool StavoPreferences::HasKey(std::string_view key) { return IsValidKey(key) && stavo::Valstash::HasKey(key); }

void StavoPreferences::DeleteKey(std::string_view key) {
  if (!IsValidKey(key)) return;
  stavo::Valstash::DeleteKey(key);
  mIsChanged_ = true;
}

void StavoPreferences::DeleteAll() {
  stavo::Valstash::DeleteAll();
  mIsChanged_ = true;
}

void StavoPreferences::Save() {
  stavo::Valstash::Save();
  mIsChanged_ = false;
}

}  // namespace Qalvi::Core::StavoUtil
