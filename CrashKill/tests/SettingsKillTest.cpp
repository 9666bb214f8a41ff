#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "CrashKill/tests/ShellStart.h"
#include "Engine/Core/Console.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Settings/SettingsProvider.h"
#include "Source/Framework/Core/Infra/Language.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::CrashKill {
namespace {

using TovelGames::Framework::Core::Infra::Language;
using TovelGames::Framework::Services::Settings::SettingsType;

constexpr std::array kLanguages{Language::DE, Language::EN, Language::ES, Language::FR,
                                Language::IT, Language::PT_BR, Language::RU, Language::TR};

// Toggle n: the sound on for odd n, and the n-th language of the cycle.
bool SoundOf(std::int64_t toggle) { return toggle % 2 == 1; }
Language LanguageOf(std::int64_t toggle) { return kLanguages[static_cast<std::size_t>(toggle) % kLanguages.size()]; }

// The services a start registers for this store, as the application registers them.
TovelGames::Framework::Core::ServiceBatch SettingsStoreServices() {
  return TovelGames::Framework::Core::ServiceBatch()
      .Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(
          TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence())
      .Add<TovelGames::Framework::Services::Settings::ISettings<SettingsType>>(std::make_shared<Shell::SettingsProvider>());
}

// The writer's log beside the engine folder, one line per step, each written whole before the next
// step: "begin n" before toggle n, "done n" once the settings panel's toggle returned. A kill leaves the
// lines written before it.
struct ToggleLog {
  std::int64_t toggle = 0;
  bool done = true;

  static ToggleLog Read(const std::filesystem::path& file) {
    ToggleLog last;
    std::ifstream lines(file);
    std::string step;
    std::int64_t toggle = 0;
    while (lines >> step >> toggle) last = {toggle, step == "done"};
    return last;
  }
};

TEST(SettingsKillTest, ASettingToggledBeforeTheKillIsThereAtTheNextStart) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  const std::filesystem::path logFile = folder / "toggles.log";
  const auto result = stavo::testing::RunKillRounds(
      "settings toggle", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(3000)),
      [&](const std::function<void()>& wrote) {
        const ShellStart start(engineRoot, SettingsStoreServices);
        const auto settings = Shell::ServiceProvider::GetSettings();
        std::ofstream log(logFile, std::ios::app);
        for (std::int64_t toggle = ToggleLog::Read(logFile).toggle + 1;; ++toggle) {
          log << "begin " << toggle << '\n' << std::flush;
          // As the settings panel toggles: the setting, then the store flushed.
          settings->SetSetting(SettingsType::SFX, sys::Object(SoundOf(toggle)));
          settings->SetSetting(SettingsType::LANGUAGE, sys::Object(static_cast<std::int32_t>(LanguageOf(toggle))));
          Shell::ServiceProvider::GetDB()->PersistData();
          log << "done " << toggle << '\n' << std::flush;
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        const ToggleLog last = ToggleLog::Read(logFile);
        stavo::ConsoleCapture console;
        const ShellStart start(engineRoot, SettingsStoreServices);
        const auto settings = Shell::ServiceProvider::GetSettings();
        if (!console.Texts().empty()) return ::testing::AssertionFailure() << console.Texts().front();
        const bool sound = settings->GetSettingBool(SettingsType::SFX);
        const auto language = static_cast<Language>(settings->GetSettingEnumValue(SettingsType::LANGUAGE));
        // Each setting of a toggle under way may have landed or not; those of a toggle that returned have.
        const bool soundKept = sound == SoundOf(last.toggle) || (!last.done && sound == SoundOf(last.toggle - 1));
        const bool languageKept =
            language == LanguageOf(last.toggle) || (!last.done && language == LanguageOf(last.toggle - 1));
        if (soundKept && languageKept) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "toggle " << last.toggle << (last.done ? " returned" : " began") << " but the start finds sound "
                                             << sound << " and language " << static_cast<int>(language);
      });
  ASSERT_TRUE(result.outcome);
}

}  // namespace
}  // namespace Plovix::CrashKill
