// The records that have a JSON form, over fuzzed text. JsonExtensions.Deserialize: a failure is none
// (logged), never an error. The saved game's records (through the game's JSON entry points) and the
// configuration's conversion: a failure is sys::FormatException and nothing else. Either way a record
// that reads writes a text that reads back to an equal record and writes the same text again.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Base/Exception.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Data/GameDataJson.h"
#include "Game/Shell/Utils/Json.h"
#include "Source/Framework/Core/Json/JsonExtensions.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using Plovix::Game::Configuration;
using Plovix::Shell::Json;
using TovelGames::Framework::Core::Json::JsonExtensions;
using TovelGames::Framework::Core::Time::TDateTime;

template <class Record>
void CheckRoundTrip(std::string_view text, const std::function<bool(const Record&, const Record&)>& equal) {
  const std::optional<Record> record = JsonExtensions::Deserialize<Record>(text);
  if (!record) return;
  const std::optional<std::string> written = JsonExtensions::Serialize(*record);
  Require(written.has_value(), "a record that reads can be written");
  const std::optional<Record> reread = JsonExtensions::Deserialize<Record>(*written);
  Require(reread && equal(*reread, *record), "a written record reads back equal");
  Require(JsonExtensions::Serialize(*reread) == written, "writing a record is stable");
}

template <class Record>
void CheckRoundTrip(std::string_view text) {
  CheckRoundTrip<Record>(text, std::equal_to<Record>());
}

bool SameStamp(const TDateTime& a, const TDateTime& b) {
  const sys::DateTime& left = a.OriginalUtcValue;
  const sys::DateTime& right = b.OriginalUtcValue;
  return left.Ticks() == right.Ticks() && left.Kind() == right.Kind();
}

// Runs `check`; a sys::FormatException is the documented refusal, anything else a fault.
void RefusedOnlyAsFormatError(const std::function<void()>& check) {
  try {
    check();
  } catch (const sys::FormatException&) {
  } catch (const std::exception& error) {
    Violated(std::string("only sys::FormatException refuses a text, not: ") + error.what());
  }
}

template <class Record>
void CheckGameRecordRoundTrip(std::string_view text) {
  RefusedOnlyAsFormatError([text] {
    const Record record = Json::Deserialize<Record>(text);
    const std::string written = Json::Serialize(record);
    const Record reread = Json::Deserialize<Record>(written);
    Require(reread == record, "a written saved-game record reads back equal");
    Require(Json::Serialize(reread) == written, "writing a saved-game record is stable");
  });
}

// The configuration as the object its conversion reads: every member under its JSON name.
nlohmann::ordered_json VariantOf(const Configuration& configuration) {
  nlohmann::ordered_json variant = {
      {"gameplay_coin_reward", configuration.gameplayCoinReward},
      {"piece_score", configuration.pieceScore},
      {"chain_multiplier", configuration.chainMultiplier},
      {"enable_basic_chain_multiplier", configuration.enableBasicChainMultiplier},
      {"booster_initial_price", configuration.boosterInitialPrice},
      {"booster_price_multiplier", configuration.boosterPriceMultiplier},
      {"is_booster_available", configuration.isBoosterAvailable},
      {"show_level_popup", configuration.showLevelPopup},
      {"experience_multiplier", configuration.experienceMultiplier},
      {"level_base_multiplier", configuration.levelBaseMultiplier},
      {"level_base_experience", configuration.levelBaseExperience},
      {"level_coin_reward", configuration.levelCoinReward},
      {"enable_rewarded_video_mediation", configuration.enableRewardedVideoMediation},
      {"piece_weights", nullptr},
      {"game_mode", static_cast<std::int32_t>(configuration.gameMode)},
      {"notifications_enabled", configuration.notificationsEnabled},
  };
  if (configuration.pieceWeights) variant["piece_weights"] = *configuration.pieceWeights;
  return variant;
}

// What converts converts back to the same record; a refused object leaves the process-wide record as
// it was.
void CheckConfigurationConversion(std::string_view text) {
  const auto variant = nlohmann::ordered_json::parse(text, nullptr, false);
  if (variant.is_discarded()) return;
  Configuration::ResetDefaultConfiguration();
  RefusedOnlyAsFormatError([&variant] {
    const Configuration configuration = Configuration::ConvertVariantToConfiguration(variant);
    Require(Configuration::ConvertVariantToConfiguration(VariantOf(configuration)) == configuration,
            "a converted configuration converts back to itself");
  });
  RefusedOnlyAsFormatError([&variant] {
    try {
      Configuration::UpdateConfigurationWithVariant(variant);
    } catch (const sys::FormatException&) {
      Require(Configuration::DefaultConfiguration() == Configuration(), "a refused update changes nothing");
      throw;
    }
  });
  Configuration::ResetDefaultConfiguration();
}

// The records by number; the first input byte picks one.
const std::function<void(std::string_view)> kRecords[] = {
    [](std::string_view text) { CheckRoundTrip<std::map<std::string, std::string>>(text); },  // dictionary maps
    [](std::string_view text) { CheckRoundTrip<TDateTime>(text, SameStamp); },
    [](std::string_view text) { CheckGameRecordRoundTrip<Plovix::Game::Data::GameData>(text); },
    [](std::string_view text) { CheckGameRecordRoundTrip<Plovix::Game::Data::BoardData>(text); },
    [](std::string_view text) { CheckGameRecordRoundTrip<Plovix::Game::Data::MultiPieceBoardData>(text); },
    [](std::string_view text) { CheckGameRecordRoundTrip<Plovix::Game::Data::PieceData>(text); },
    [](std::string_view text) { CheckGameRecordRoundTrip<Plovix::Game::Data::BlockData>(text); },
    [](std::string_view text) { CheckGameRecordRoundTrip<Plovix::Game::Data::ScoreData>(text); },
    [](std::string_view text) { CheckGameRecordRoundTrip<Plovix::Game::Data::AnalyticsData>(text); },
    [](std::string_view text) { CheckConfigurationConversion(text); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  kRecords[data[0] % std::size(kRecords)](text);
  return 0;
}
