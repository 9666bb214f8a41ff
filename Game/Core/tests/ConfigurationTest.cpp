/*
 * Checks how the game's tuning values are read from JSON, validated and stored in one record
 * shared by the process, and how the booster's starting price reaches the price lookup. Conversion
 * begins from a default record, overwrites the members present and throws on anything it cannot
 * hold. Validation reports the same problems as a result and a console line. An update converts
 * first and changes the shared record only on success. The cost tests load a config service,
 * because prices are looked up through it and not in the record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Configuration/Cost.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/GameConfig/GameConfigProvider.h"

namespace Plovix::Game {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::HasSubstr;

// The default record is shared by the process, so it is reset after each test; otherwise values
// set in one test would leak into the next.
class ConfigurationTest : public ::testing::Test {
 protected:
  ~ConfigurationTest() override { Configuration::ResetDefaultConfiguration(); }
};

TEST_F(ConfigurationTest, DefaultsAreTheTuningOfTheShippedGame) {
  // A change to a default value must be made here as well, which keeps such a change from slipping
  // in unnoticed.
  const Configuration defaults;
  EXPECT_EQ(defaults.gameplayCoinReward, 1);
  EXPECT_EQ(
      defaults.pieceScore,
      (Configuration::WeightMap{{"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}, {"Six", 6}, {"M", 7}}));
  EXPECT_EQ(defaults.chainMultiplier, 1);
  EXPECT_FALSE(defaults.enableBasicChainMultiplier);
  EXPECT_EQ(defaults.boosterInitialPrice, 250);
  EXPECT_EQ(defaults.boosterPriceMultiplier, 2);
  EXPECT_TRUE(defaults.isBoosterAvailable);
  EXPECT_TRUE(defaults.showLevelPopup);
  EXPECT_EQ(defaults.experienceMultiplier, 1);
  EXPECT_FLOAT_EQ(defaults.levelBaseMultiplier, 1.2F);
  EXPECT_EQ(defaults.levelBaseExperience, 100);
  EXPECT_EQ(defaults.levelCoinReward, 250);
  EXPECT_FALSE(defaults.enableRewardedVideoMediation);
  EXPECT_FALSE(defaults.pieceWeights.has_value());
  EXPECT_EQ(defaults.gameMode, Configuration::Mode::Normal);
  EXPECT_EQ(defaults.notificationsEnabled, "");
  // The shared record must start out equal to a freshly constructed one, which also relies on the
  // reset done by earlier tests.
  EXPECT_EQ(Configuration::DefaultConfiguration(), defaults);
}

TEST_F(ConfigurationTest, ConvertsOnlyTheMembersPresent) {
  Configuration expected;
  // The whole records are compared, so a member that is absent from the JSON but still altered
  // would fail the test.
  expected.levelCoinReward = 500;
  EXPECT_EQ(Configuration::ConvertVariantToConfiguration(Json::parse(R"({"level_coin_reward": 500})")), expected);
}

TEST_F(ConfigurationTest, ConvertsEveryMemberByItsJsonName) {
  // Each member alone, read into that member only, then all of them in one object.
  struct Case {
    const char* member;
    const char* value;
    // Applies to a default record the one change that reading the member should cause.
    void (*expect)(Configuration& record);
  };
  // The maps replace the default as a whole and are not merged: after reading piece_score only
  // "One" and "M" remain, and "Two" to "Six" are gone. A new member of the record needs a row
  // here.
  const Case cases[] = {
      {"gameplay_coin_reward", "3", [](Configuration& c) { c.gameplayCoinReward = 3; }},
      {"piece_score", R"({"One": 10, "M": 70})", [](Configuration& c) { c.pieceScore = {{"One", 10}, {"M", 70}}; }},
      {"chain_multiplier", "4", [](Configuration& c) { c.chainMultiplier = 4; }},
      {"enable_basic_chain_multiplier", "true", [](Configuration& c) { c.enableBasicChainMultiplier = true; }},
      {"booster_initial_price", "100", [](Configuration& c) { c.boosterInitialPrice = 100; }},
      {"booster_price_multiplier", "3", [](Configuration& c) { c.boosterPriceMultiplier = 3; }},
      {"is_booster_available", "false", [](Configuration& c) { c.isBoosterAvailable = false; }},
      {"show_level_popup", "false", [](Configuration& c) { c.showLevelPopup = false; }},
      {"experience_multiplier", "2", [](Configuration& c) { c.experienceMultiplier = 2; }},
      {"level_base_multiplier", "1.5", [](Configuration& c) { c.levelBaseMultiplier = 1.5F; }},
      {"level_base_experience", "80", [](Configuration& c) { c.levelBaseExperience = 80; }},
      {"level_coin_reward", "300", [](Configuration& c) { c.levelCoinReward = 300; }},
      {"enable_rewarded_video_mediation", "true", [](Configuration& c) { c.enableRewardedVideoMediation = true; }},
      {"piece_weights", R"({"SINGLE": 60, "DOUBLE": 40})",
       [](Configuration& c) { c.pieceWeights = Configuration::WeightMap{{"SINGLE", 60}, {"DOUBLE", 40}}; }},
      {"game_mode", "3", [](Configuration& c) { c.gameMode = Configuration::Mode::ThreePiece; }},
      {"notifications_enabled", R"("daily")", [](Configuration& c) { c.notificationsEnabled = "daily"; }},
  };
  // These two grow side by side in the loop, the JSON by one member and the expected record by the
  // matching change, and are compared once at the end.
  Json everyMember = Json::object();
  Configuration everyMemberRead;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.member);
    Json alone = Json::object();
    alone[test.member] = Json::parse(test.value);
    Configuration expected;
    test.expect(expected);
    // Equality over the whole record catches a value that lands in the wrong member, for example
    // one coin reward read into the other.
    EXPECT_EQ(Configuration::ConvertVariantToConfiguration(alone), expected);
    everyMember[test.member] = alone[test.member];
    test.expect(everyMemberRead);
  }
  EXPECT_EQ(Configuration::ConvertVariantToConfiguration(everyMember), everyMemberRead);
}

// Names are matched without regard to case, as "threepiece" shows.
TEST_F(ConfigurationTest, ModeReadsFromItsNumberOrItsName) {
  struct Case {
    const char* json;
    Configuration::Mode mode;
  };
  for (const auto& [json, mode] :
       std::vector<Case>{{R"({"game_mode": 1})", Configuration::Mode::Vanilla},
                         {R"({"game_mode": "NextPiece"})", Configuration::Mode::NextPiece},
                         {R"({"game_mode": "threepiece"})", Configuration::Mode::ThreePiece}}) {
    EXPECT_EQ(Configuration::ConvertVariantToConfiguration(Json::parse(json)).gameMode, mode) << json;
  }
}

// Null is accepted here because piece_weights is optional; for piece_score, which is not, it is
// refused.
TEST_F(ConfigurationTest, NullPieceWeightsMeanNone) {
  EXPECT_FALSE(Configuration::ConvertVariantToConfiguration(Json::parse(R"({"piece_weights": null})")).pieceWeights);
}

TEST_F(ConfigurationTest, RefusesWhatTheRecordCannotHold) {
  // The rows cover unknown members, wrong types, values out of range and a root that is not an
  // object. 1.5 is not rounded to an integer, 3000000000 exceeds the 32-bit maximum of
  // 2,147,483,647, 1e300 does not fit a float, and the modes end at 3.
  for (const char* json : {
           R"({"surprise": 1})",
           R"({"level_coin_reward": 500, "surprise": 1})",
           R"({"gameplay_coin_reward": "5"})",
           R"({"gameplay_coin_reward": 1.5})",
           R"({"gameplay_coin_reward": 3000000000})",
           R"({"chain_multiplier": null})",
           R"({"is_booster_available": 1})",
           R"({"level_base_multiplier": 1e300})",
           R"({"level_base_multiplier": "1.2"})",
           R"({"piece_score": {"One": "x"}})",
           R"({"piece_score": null})",
           R"({"piece_weights": [1, 2]})",
           R"({"game_mode": 4})",
           R"({"game_mode": -1})",
           R"({"game_mode": "Arcade"})",
           R"({"notifications_enabled": null})",
           R"([1, 2])",
       }) {
    // The failing text is printed, as the loop alone would not tell which row broke.
    EXPECT_THROW(Configuration::ConvertVariantToConfiguration(Json::parse(json)), sys::FormatException) << json;
  }
}

TEST_F(ConfigurationTest, UnknownMemberIsNamedInTheError) {
  try {
    Configuration::ConvertVariantToConfiguration(Json::parse(R"({"surprise": 1})"));
    // Reached only if nothing was thrown; the test then fails instead of passing without having
    // checked the message.
    FAIL();
  } catch (const sys::FormatException& error) {
    EXPECT_THAT(error.Message(), HasSubstr("'surprise'"));
  }
}

TEST_F(ConfigurationTest, ValidVariantIsAcceptedSilently) {
  // Collects console output while in scope, so the test can show that a valid variant logs
  // nothing.
  stavo::ConsoleCapture console;
  EXPECT_TRUE(Configuration::IsVariantValid(Json::parse(R"({"show_level_popup": false})")));
  EXPECT_TRUE(console.Lines().empty());
}

TEST_F(ConfigurationTest, VariantWithAnUnknownMemberIsInvalid) {
  stavo::ConsoleCapture console;
  // One known member is enough to get past the check for relevant fields, so the unknown one is
  // what gets reported, as a warning.
  EXPECT_FALSE(Configuration::IsVariantValid(Json::parse(R"({"level_coin_reward": 500, "surprise": 1})")));
  const auto lines = console.Lines();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].type, stavo::LogType::Warning);
  EXPECT_THAT(lines[0].text, HasSubstr("[CONFIG] Invalid JSON: Could not find member 'surprise'"));
}

// Without any known member the answer is also false, but with a plain log line and no warning. An
// unknown member alone, an empty object and a bare string are treated alike.
TEST_F(ConfigurationTest, VariantWithoutAKnownMemberHasNoRelevantFields) {
  for (const char* json : {R"({"surprise": 1})", R"({})", R"("text")"}) {
    // A new capture for each row keeps the count of one line from including earlier rows.
    stavo::ConsoleCapture console;
    EXPECT_FALSE(Configuration::IsVariantValid(Json::parse(json))) << json;
    const auto lines = console.Lines();
    ASSERT_EQ(lines.size(), 1U) << json;
    EXPECT_EQ(lines[0].type, stavo::LogType::Log);
    EXPECT_EQ(lines[0].text, "[CONFIG] There are no relevant fields in the json");
  }
}

TEST_F(ConfigurationTest, UpdateReplacesTheProcessRecordInPlace) {
  auto& record = Configuration::DefaultConfiguration();
  // Set to something other than the default, so the test can tell whether the update starts from
  // the old record or from fresh defaults.
  record.gameMode = Configuration::Mode::Vanilla;
  Configuration::UpdateConfigurationWithVariant(Json::parse(R"({"level_coin_reward": 500})"));
  EXPECT_EQ(record.levelCoinReward, 500);
  // The JSON does not mention the mode, yet Vanilla is gone: an update does not build on earlier
  // ones, and omitted members return to their defaults.
  EXPECT_EQ(record.gameMode, Configuration::Mode::Normal);
  // The address stays the same, so references taken before an update see the new values.
  EXPECT_EQ(&Configuration::DefaultConfiguration(), &record);
}

TEST_F(ConfigurationTest, FailedUpdateLeavesTheProcessRecordAlone) {
  // 400 differs from the default of 250, so a record that was reset by the failed update would be
  // noticed too.
  Configuration::DefaultConfiguration().levelCoinReward = 400;
  EXPECT_THROW(Configuration::UpdateConfigurationWithVariant(Json::parse(R"({"level_coin_reward": true})")),
               sys::FormatException);
  EXPECT_EQ(Configuration::DefaultConfiguration().levelCoinReward, 400);
}

class CostTest : public stavo::testing::EngineTest {
 protected:
  // The destructor body runs before the members are destroyed, so the services are gone before the
  // test secrets are withdrawn.
  ~CostTest() override { Shell::ServiceProvider::Destroy(); }

  // A key and IV of the tests' own in place of the deployed ones.
  const TovelGames::Framework::Core::Testing::ScopedDeploymentSecrets secrets_{
      {{"dictionaryFileKey", "00112233445566778899aabbccddeeff"},
       {"dictionaryFileIv", "0f0e0d0c0b0a09080706050403020100"}}};
};

TEST_F(CostTest, BoosterPriceComesFromTheGameConfiguration) {
  using TovelGames::Framework::Services::GameConfig::GameConfigProvider;
  using TovelGames::Framework::Services::GameConfig::IGameConfig;
  TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
      TovelGames::Framework::Core::ServiceBatch().Add<IGameConfig>(std::make_shared<GameConfigProvider>()));
  // The config service has its own price of 50 until something overrides it; the 250 of the record
  // has no effect by itself.
  EXPECT_EQ(Cost::GetCost(Item::REPLACE_PIECE_BOOSTER), 50);
  // What the main menu does when it is created.
  Shell::ServiceProvider::GetGameConfig()->SetConfig(Cost::KeyOf(Item::REPLACE_PIECE_BOOSTER),
                                                     Configuration::DefaultConfiguration().boosterInitialPrice);
  // Reading the price again after the write shows that GetCost looks it up at each call and does
  // not keep the first answer.
  EXPECT_EQ(Cost::GetCost(Item::REPLACE_PIECE_BOOSTER), 250);
}

// No service is loaded here, and a missing price must surface as an exception instead of a price
// of zero. The exception's type is left open.
TEST_F(CostTest, WithoutTheGameConfigurationThereIsNoPrice) {
  EXPECT_ANY_THROW(Cost::GetCost(Item::REPLACE_PIECE_BOOSTER));
}

}  // namespace
}  // namespace Plovix::Game
