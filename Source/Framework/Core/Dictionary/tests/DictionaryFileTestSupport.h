#pragma once
// A running headless engine in a fresh folder, whose persistent folder holds the dictionary files.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Core/Dictionary/DictionaryFile.h"

namespace TovelGames::Framework::Core::Dictionary::Testing {

class DictionaryFileTest : public stavo::testing::EngineTest {
 protected:
  // A key and IV of the tests' own in place of the deployed ones.
  const Core::Testing::ScopedDeploymentSecrets secrets_{
      {{"dictionaryFileKey", "00112233445566778899aabbccddeeff"},
       {"dictionaryFileIv", "0f0e0d0c0b0a09080706050403020100"}}};

  static std::filesystem::path Folder() { return stavo::Application::persistentDataPath(); }
  static std::filesystem::path DataFile(const std::string& name = "gameConfig") { return Folder() / name; }
  static std::filesystem::path SignatureFile(const std::string& name = "gameConfig") {
    return Folder() / (name + ".signature");
  }

  static std::unique_ptr<DictionaryFile> Open(DictionaryFileSettings settings = DictionaryFileSettings::Default()) {
    return std::make_unique<DictionaryFile>("gameConfig", "", "", std::move(settings));
  }

  // A settings whose writes fail just before `step`.
  static DictionaryFileSettings FailingBefore(WriteStep step) {
    DictionaryFileSettings settings = DictionaryFileSettings::Default();
    settings.beforeWriteStep = [step](WriteStep now) {
      if (now == step) throw std::runtime_error("injected fault");
    };
    return settings;
  }

  static TextMap Contents(const DictionaryFile& file, const std::vector<std::string>& keys) {
    TextMap map;
    for (const std::string& key : keys) {
      if (file.HasKey(key)) map[key] = file.GetString(key, "");
    }
    return map;
  }

  static std::vector<std::string> FileNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("gameConfig", 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace TovelGames::Framework::Core::Dictionary::Testing
