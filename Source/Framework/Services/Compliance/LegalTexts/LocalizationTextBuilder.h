#pragma once
// One compliance text being completed: its positional placeholders are filled by argument name ({0} is
// the first name's value). The setters change the builder and return it, so calls chain.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Object.h"

namespace TovelGames::Framework::Services::Compliance {

class LocalizationTextBuilder {
 public:
  // sys::ArgumentNullException for an empty key. argumentNames none: the text takes no arguments.
  LocalizationTextBuilder(std::string localizationKey, std::string localizationString,
                          std::optional<std::vector<std::string>> argumentNames = std::nullopt);

  const std::string& LocalizationKey() const { return _localizationKey; }
  const std::optional<std::vector<std::string>>& ArgumentNames() const { return _argumentNames; }
  // None until the first argument is set; then one slot per name, none for an empty slot.
  const std::optional<std::vector<sys::Object>>& Arguments() const { return _arguments; }

  // Unknown names and builders without arguments are logged and ignored.
  LocalizationTextBuilder& SetArgument(std::string_view name, sys::Object value);
  // The values in order onto the names in order; extra values are logged and dropped.
  LocalizationTextBuilder& SetArguments(const std::vector<sys::Object>& values);

  bool HasArgumentRequirements() const { return _argumentNames && !_argumentNames->empty(); }
  bool IsValid() const;
  // The message says what is missing when the builder is not valid.
  bool IsValid(std::string& errorMessage) const;

  // The completed text; sys::ArgumentException with IsValid's message when an argument is missing.
  std::string Get() const;
  std::string Get(const std::vector<sys::Object>& values);
  std::string ToString() const { return Get(); }

 private:
  std::string _localizationKey;
  std::string _localizationString;
  std::optional<std::vector<std::string>> _argumentNames;
  std::optional<std::vector<sys::Object>> _arguments;
};

}  // namespace TovelGames::Framework::Services::Compliance
