/*
 * Collects the arguments for one text and formats it. The argument names fix the slots: values set
 * by name or by position land in the same list, IsValid looks for slots still null, and Get
 * formats only when none is left.
 */
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationTextBuilder.h"

#include <algorithm>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

Core::Logging::Logger& Log() { return Core::Logging::Logger::Factory::Create<LocalizationTextBuilder>(); }

// For the names Hours, Minutes and Seconds this gives "Hours, Minutes, Seconds".
std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace

LocalizationTextBuilder::LocalizationTextBuilder(std::string localizationKey, std::string localizationString,
                                                 std::optional<std::vector<std::string>> argumentNames)
    : _localizationKey(std::move(localizationKey)),
      _localizationString(std::move(localizationString)),
      _argumentNames(std::move(argumentNames)) {
  if (_localizationKey.empty()) {
    throw sys::ArgumentNullException("localizationKey: '" + _localizationKey + "' Localization key cannot be empty.");
  }
}

LocalizationTextBuilder& LocalizationTextBuilder::SetArgument(std::string_view name, sys::Object value) {
  // Comes before any use of _argumentNames, which may hold no list.
  if (!HasArgumentRequirements()) {
    Log().Warn("'" + _localizationKey + "' Localization key does NOT an argument. Ignoring it.");
    return *this;
  }
  const auto found = std::find(_argumentNames->begin(), _argumentNames->end(), name);
  if (found == _argumentNames->end()) {
    Log().Error("'" + _localizationKey + "' Localization does NOT need an argument as named: '" + std::string(name) +
                "'. Ignoring it.");
    return *this;
  }
  // One null slot per name, made on first use; the name's position picks the slot, which Get
  // passes on as the placeholder's number.
  if (!_arguments) _arguments.emplace(_argumentNames->size());
  (*_arguments)[static_cast<std::size_t>(found - _argumentNames->begin())] = std::move(value);
  return *this;
}

LocalizationTextBuilder& LocalizationTextBuilder::SetArguments(const std::vector<sys::Object>& values) {
  if (!HasArgumentRequirements()) {
    Log().Warn("'" + _localizationKey + "' Localization key does NOT an argument. Ignoring it.");
    return *this;
  }
  if (!_arguments) _arguments.emplace(_argumentNames->size());
  // Surplus values are dropped. With too few, the later slots keep what they had: one value for
  // AppName and Phase2StartDate fills only slot 0.
  const std::size_t count = std::min(values.size(), _argumentNames->size());
  std::copy_n(values.begin(), count, _arguments->begin());
  if (values.size() > count) Log().Warn("Argument provided more than expected. Ignoring...");
  return *this;
}

bool LocalizationTextBuilder::IsValid() const {
  std::string ignored;
  return IsValid(ignored);
}

bool LocalizationTextBuilder::IsValid(std::string& errorMessage) const {
  errorMessage.clear();
  if (!HasArgumentRequirements()) return true;
  if (!_arguments) {
    errorMessage = "'" + _localizationKey +
                   "' localization phrase requires following arguments but none of them are provided. Arguments=" +
                   Joined(*_argumentNames);
    return false;
  }
  // Stops at the first null slot, so the message names one argument even if several are missing. A
  // value set to null counts as missing.
  for (std::size_t slot = 0; slot < _arguments->size(); ++slot) {
    if ((*_arguments)[slot].IsNull()) {
      errorMessage = "'" + _localizationKey +
                     "' localization phrase required following argument but it did not provided. Argument=" +
                     (*_argumentNames)[slot];
      return false;
    }
  }
  return true;
}

std::string LocalizationTextBuilder::Get() const {
  std::string message;
  if (!IsValid(message)) throw sys::ArgumentException(message);
  // A text without arguments is returned as it is, so braces in it are not read as placeholders.
  if (!_arguments) return _localizationString;
  return sys::Format(_localizationString, std::span<const sys::Object>(*_arguments));
}

std::string LocalizationTextBuilder::Get(const std::vector<sys::Object>& values) {
  // The values stay in the builder and serve later calls of Get too.
  SetArguments(values);
  return Get();
}

}  // namespace TovelGames::Framework::Services::Compliance
