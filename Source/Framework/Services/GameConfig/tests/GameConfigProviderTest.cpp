/*
 * Checks the settings provider inside a running test engine, because building one writes a signed
 * dictionary file into the persistent folder. The tests cover the default values, changes that end
 * with the provider, the error for an unknown key, and the files made at building.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Base/Exception.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Services/GameConfig/GameConfigProvider.h"

namespace TovelGames::Framework::Services::GameConfig {
namespace {

class GameConfigProviderTest : public stavo::testing::EngineTest {
 protected:
  // A key and IV of the tests' own in place of the deployed ones.
  const Core::Testing::ScopedDeploymentSecrets secrets_{
      {{"dictionaryFileKey", "00112233445566778899aabbccddeeff"},
       {"dictionaryFileIv", "0f0e0d0c0b0a09080706050403020100"}}};
};

TEST_F(GameConfigProviderTest, ServesTheFiveDefaults) {
  GameConfigProvider config;
  struct Case {
    const char* key;
    std::int32_t value;
  };
  // Both getters are checked for each key, since the text form must match the number.
  for (const auto& [key, value] : {Case{"StartingCoin", 0}, Case{"ReplacePieceBoosterPrice", 50}, Case{"Social", 0},
                                   Case{"VideoCPM", 15}, Case{"IntersCPM", 3}}) {
    EXPECT_EQ(config.GetInt(key), value) << key;
    EXPECT_EQ(config.GetString(key), std::to_string(value)) << key;
  }
  EXPECT_TRUE(config.IsReady());
}

TEST_F(GameConfigProviderTest, SetValueLivesInMemoryOnly) {
  {
    GameConfigProvider config;
    config.SetConfig("ReplacePieceBoosterPrice", 75);
    config.SetConfig("Extra", -4);
    EXPECT_EQ(config.GetInt("ReplacePieceBoosterPrice"), 75);
    EXPECT_EQ(config.GetString("Extra"), "-4");
  }
  // The first provider is already gone when the host starts again, so the second can know the
  // changes only if they had been stored. It serves 50 again, and "Extra" is unknown.
  StartHost(Config());
  GameConfigProvider afterRestart;
  EXPECT_EQ(afterRestart.GetInt("ReplacePieceBoosterPrice"), 50);
  EXPECT_THROW(afterRestart.GetInt("Extra"), sys::KeyNotFoundException);
}

TEST_F(GameConfigProviderTest, UnknownKeyIsNotSet) {
  GameConfigProvider config;
  // The unary plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one list.
  for (const auto& read :
       {+[](GameConfigProvider& c) { c.GetInt("Nope"); }, +[](GameConfigProvider& c) { c.GetString("Nope"); }}) {
    try {
      read(config);
      FAIL();
    } catch (const sys::KeyNotFoundException& error) {
      EXPECT_EQ(error.Message(), "Config Key Nope not set");
    }
  }
}

TEST_F(GameConfigProviderTest, WritesItsDictionaryFileWhenBuilt) {
  const auto folder = folder_.Path() / "persistent";
  // Checked before building, so that the files found below must come from the constructor.
  EXPECT_FALSE(std::filesystem::exists(folder / "gameConfig"));
  GameConfigProvider config;
  EXPECT_TRUE(std::filesystem::exists(folder / "gameConfig"));
  EXPECT_TRUE(std::filesystem::exists(folder / "gameConfig.signature"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::GameConfig
