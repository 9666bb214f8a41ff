#pragma once
// An engine in a fresh folder with the game's settings and localization services loaded into the
// process-wide service container over a real persistence service and the engine's preferences.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Core/SystemLanguage.h"
#include "Engine/Host/EngineConfig.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Localization/LocalizationProvider.h"
#include "Game/Shell/Settings/SettingsProvider.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"

namespace Plovix::Shell::Testing {

using TovelGames::Framework::Core::Infra::Language;
using TovelGames::Framework::Services::Settings::ISettings;
using TovelGames::Framework::Services::Settings::SettingsType;

inline const std::vector<Language> kGameLanguages = {Language::DE, Language::EN,    Language::ES, Language::FR,
                                                     Language::IT, Language::PT_BR, Language::RU, Language::TR};

class ShellServicesTest : public stavo::testing::EngineTest {
 protected:
  ~ShellServicesTest() override { Locator().Destroy(); }

  static TovelGames::Framework::Core::ServiceLocator& Locator() {
    return TovelGames::Framework::Core::ServiceLocator::Instance();
  }

  // Ends the running services and the engine, and boots the engine again on the same folder.
  void Boot(stavo::SystemLanguage deviceLanguage, const std::filesystem::path& assets = stavo::DefaultAssetRoot()) {
    Locator().Destroy();
    stavo::EngineConfig config = Config();
    config.systemLanguage = deviceLanguage;
    config.assetRoot = assets;
    StartHost(std::move(config));
    persistency_ = std::make_shared<TovelGames::Framework::Services::Persistence::PersistencyService>(
        std::vector<std::shared_ptr<TovelGames::Framework::Services::Persistence::IDataStoreAdapter>>{
            std::make_shared<TovelGames::Framework::Services::Persistence::Adapters::ValstashAdapter>(false)});
    Locator().LoadServices(TovelGames::Framework::Core::ServiceBatch()
                               .Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(persistency_));
  }

  // Loads the settings, and the localization after them as the game does.
  void LoadSettings(bool withLocalization = false) {
    settings_ = std::make_shared<SettingsProvider>();
    localization_ = std::make_shared<LocalizationProvider>(kGameLanguages);
    TovelGames::Framework::Core::ServiceBatch batch;
    batch.Add<ISettings<SettingsType>>(settings_);
    if (withLocalization) {
      batch.Add<TovelGames::Framework::Services::Localization::ILocalization<Language>>(localization_);
    }
    Locator().LoadServices(batch);
  }

  std::shared_ptr<TovelGames::Framework::Services::Persistence::PersistencyService> persistency_;
  std::shared_ptr<SettingsProvider> settings_;
  std::shared_ptr<LocalizationProvider> localization_;
};

}  // namespace Plovix::Shell::Testing
