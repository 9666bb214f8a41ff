#pragma once
// The game's tuning values in one record. One process-wide instance holds the defaults; a record can
// also be built from a JSON object whose member names are the record's JSON names.
// Main thread only; no lock.

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Source/Framework/Core/Extensions/EnumMembers.h"

namespace Plovix::Game {

class Configuration {
 public:
  enum class Mode : std::int32_t {
    Normal = 0,
    Vanilla = 1,
    NextPiece = 2,
    ThreePiece = 3,
  };

  using WeightMap = std::map<std::string, std::int32_t>;

  // Members in the record's order; the comment is the JSON member name.
  std::int32_t gameplayCoinReward = 1;  // "gameplay_coin_reward"
  WeightMap pieceScore = {{"One", 1},  {"Two", 2}, {"Three", 3}, {"Four", 4},
                          {"Five", 5}, {"Six", 6}, {"M", 7}};  // "piece_score"
  std::int32_t chainMultiplier = 1;                            // "chain_multiplier"
  bool enableBasicChainMultiplier = false;                     // "enable_basic_chain_multiplier"
  std::int32_t boosterInitialPrice = 250;                      // "booster_initial_price"
  std::int32_t boosterPriceMultiplier = 2;                     // "booster_price_multiplier"
  bool isBoosterAvailable = true;                              // "is_booster_available"
  bool showLevelPopup = true;                                  // "show_level_popup"
  std::int32_t experienceMultiplier = 1;                       // "experience_multiplier"
  float levelBaseMultiplier = 1.2F;                            // "level_base_multiplier"
  std::int32_t levelBaseExperience = 100;                      // "level_base_experience"
  std::int32_t levelCoinReward = 250;                          // "level_coin_reward"
  bool enableRewardedVideoMediation = false;                   // "enable_rewarded_video_mediation"
  std::optional<WeightMap> pieceWeights;                       // "piece_weights"
  Mode gameMode = Mode::Normal;                                // "game_mode"
  std::string notificationsEnabled;                            // "notifications_enabled"

  bool operator==(const Configuration&) const = default;

  // The process-wide record, created with the defaults on first use. Its users change members in
  // place; the reference stays valid for the life of the process.
  static Configuration& DefaultConfiguration();
  // Replaces the process-wide record's values with the conversion of the object; throws as the
  // conversion does and then leaves the record unchanged.
  static void UpdateConfigurationWithVariant(const nlohmann::ordered_json& variant);
  // The defaults with the object's members set. Throws sys::FormatException for a value that is not
  // an object, a member name the record does not know, or a value of the wrong type or range.
  static Configuration ConvertVariantToConfiguration(const nlohmann::ordered_json& variant);
  // False (and logged) when the object names none of the record's members or does not convert.
  static bool IsVariantValid(const nlohmann::ordered_json& variant);
  // Puts the defaults back into the process-wide record, so that each test starts from them.
  static void ResetDefaultConfiguration();
};

}  // namespace Plovix::Game

namespace TovelGames::Framework::Core {

template <>
struct EnumMembers<Plovix::Game::Configuration::Mode> {
  using Type = Plovix::Game::Configuration::Mode;
  static constexpr std::array<EnumMember<Type>, 4> list{{
      {Type::Normal, "Normal"},
      {Type::Vanilla, "Vanilla"},
      {Type::NextPiece, "NextPiece"},
      {Type::ThreePiece, "ThreePiece"},
  }};
};

}  // namespace TovelGames::Framework::Core
