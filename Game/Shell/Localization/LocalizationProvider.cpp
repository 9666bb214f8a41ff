/*
 * Holds the active language's texts in a map that ChangeLanguage replaces as a whole. Start feeds
 * it the language from the settings, and later changes take the same path: check, load, parse,
 * swap, tell the subscribers, store. Lookups read only the map, so until a first change succeeds
 * they return the caller's default.
 */
#include "Game/Shell/Localization/LocalizationProvider.h"

#include <algorithm>
#include <utility>

#include "Engine/Host/Engine.h"
#include "Game/Shell/Localization/LanguageFile.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"

namespace Plovix::Shell {

using TovelGames::Framework::Services::Settings::SettingsType;

LocalizationProvider::LocalizationProvider(std::vector<Language> availableLanguages)
    : availableLanguages_(std::move(availableLanguages)) {}

sys::SubscriptionId LocalizationProvider::AddOnLanguageChange(LanguageChangeHandler handler) {
  return onLanguageChange_.Subscribe(std::move(handler));
}

bool LocalizationProvider::RemoveOnLanguageChange(sys::SubscriptionId handler) {
  return onLanguageChange_.Unsubscribe(handler);
}

std::optional<std::string> LocalizationProvider::GetStringOfKeyValue(std::int32_t keyValue,
                                                                     std::optional<std::string> defaultString) const {
  const auto found = localizedFields_.find(keyValue);
  // A key whose text is empty counts as found and gives the empty string, not the default.
  return found == localizedFields_.end() ? std::move(defaultString) : found->second;
}

void LocalizationProvider::Start() { ChangeLanguage(settings_->GetSettingEnum<Language>(SettingsType::LANGUAGE)); }

void LocalizationProvider::ChangeLanguage(Language language) {
  if (language == activeLanguage_) return;
  if (std::find(availableLanguages_.begin(), availableLanguages_.end(), language) == availableLanguages_.end()) return;
  const std::optional<std::string> text = stavo::Engine::Current().GetResources().LoadText(
      "Localization/" + *TovelGames::Framework::Core::EnumUtils::ToString<Language>(language));
  if (!text) return;

  // Parse can throw, so it runs before either member changes; texts and language then stay a
  // matching pair.
  localizedFields_ = LanguageFile::Parse(*text);
  activeLanguage_ = language;
  // Raised after both members are set, so a handler that looks up a text gets the new language.
  onLanguageChange_.Raise(*this);
  settings_->SetSetting(SettingsType::LANGUAGE, language);
}

}  // namespace Plovix::Shell
