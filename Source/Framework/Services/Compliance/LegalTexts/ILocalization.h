#pragma once
// The compliance texts by key in the current language, and the views that show them. Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Object.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalizationProvider.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationNames.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationTextBuilder.h"

namespace TovelGames::Framework::Services::Compliance {

class ILocalizationView;

class ILocalization {
 public:
  virtual ~ILocalization() = default;

  // Always EN.
  virtual LocalizationNames Default() const = 0;
  // None before the first successful switch.
  virtual std::optional<LocalizationNames> Current() const = 0;
  virtual bool IsCurrentNonLatinAlphabet() const = 0;

  // The system language's table, else English; sys::InvalidOperationException when neither can be made.
  virtual void Initialize() = 0;
  // TrySwitch, then re-localises the visible views on success.
  virtual void Switch(LocalizationNames name) = 0;
  virtual bool TrySwitch(LocalizationNames name) = 0;

  // The key's text with its arguments filled (defaults win over args); "{key}" for an unknown key.
  // sys::ArgumentNullException for an empty key, sys::ArgumentException when an argument is missing.
  virtual std::string GetDefault(std::string_view key, const std::vector<sys::Object>& args = {}) = 0;
  // A builder with the default arguments already set; sys::ArgumentNullException for an empty key.
  virtual LocalizationTextBuilder GetBuilder(std::string_view key) = 0;

  // Views are not owned: a view unregisters before it goes away.
  virtual void RegisterLocalizationView(ILocalizationView& view) = 0;
  virtual void UnregisterLocalizationView(ILocalizationView& view) = 0;
  virtual void NotifyLocalizationViews() = 0;

  // The ten languages in enumeration order.
  virtual std::vector<LocalizationNames> GetAllLocalizations() const = 0;
  // Adds keys to a language, now and after every later switch to it; an extension never replaces a
  // built-in text. sys::ArgumentNullException for an empty list.
  virtual void Extend(LocalizationNames name, const std::vector<LocalizationPair>& values) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
