#pragma once
// The game's own texts, one language at a time, read from the text asset "Localization/<language>"
// (EN, PT_BR, …). The language starts as the player's setting when the service starts.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Game/Shell/Localization/ILocalization.h"
#include "Game/Shell/Settings/ISettings.h"
#include "Game/Shell/Settings/SettingsType.h"
#include "Source/Framework/Core/Infra/Language.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"

namespace Plovix::Shell {

class LocalizationProvider final
    : public TovelGames::Framework::Core::AbstractService,
      public TovelGames::Framework::Services::Localization::ILocalization<TovelGames::Framework::Core::Infra::Language> {
 public:
  using Language = TovelGames::Framework::Core::Infra::Language;
  using Settings = TovelGames::Framework::Services::Settings::ISettings<TovelGames::Framework::Services::Settings::SettingsType>;

  explicit LocalizationProvider(std::vector<Language> availableLanguages);

  sys::SubscriptionId AddOnLanguageChange(LanguageChangeHandler handler) override;
  bool RemoveOnLanguageChange(sys::SubscriptionId handler) override;
  Language activeLanguage() const override { return activeLanguage_; }
  const std::vector<Language>& availableLanguages() const override { return availableLanguages_; }
  std::optional<std::string> GetStringOfKeyValue(std::int32_t keyValue,
                                                 std::optional<std::string> defaultString) const override;
  // A language file that does not parse throws its sys::FormatException; the texts and language stay.
  void ChangeLanguage(Language language) override;

  // Changes to the player's language setting.
  void Start() override;
  std::vector<TovelGames::Framework::Core::ServiceDependencySlot*> DependencySlots() override { return {&settings_}; }

 private:
  TovelGames::Framework::Core::ServiceDependency<Settings> settings_;
  std::vector<Language> availableLanguages_;
  Language activeLanguage_ = Language::None;
  std::map<std::int32_t, std::string> localizedFields_;
  sys::Event<ILocalization&> onLanguageChange_;
};

}  // namespace Plovix::Shell
