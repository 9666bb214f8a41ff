/*
 * Keeps one configuration record for the whole process and replaces it from JSON objects.
 * Conversion starts from a default record, looks up each JSON name in a table and calls the reader
 * stored there, which checks the value and assigns the matching field. An unknown name or an
 * unsuitable value throws a FormatException and abandons the whole conversion. IsVariantValid
 * performs the same conversion as a trial, so a caller can test a variant before applying it.
 */
#include "Game/Core/Configuration/Configuration.h"

#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string_view>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Engine/Core/Console.h"
#include "Game/Core/Configuration/JsonInt32.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"

namespace Plovix::Game {
namespace {

using Json = nlohmann::ordered_json;

// `Expected` serves only to name the wanted type in the message. `name` is the path of the value
// and has a dot in it for an entry inside a weight map.
template <class Expected>
[[noreturn]] void Fail(std::string_view name, const Json& value) {
  throw sys::FormatException("Error converting value " + value.dump() + " to type '" + sys::TypeName<Expected>() +
                             "'. Path '" + std::string(name) + "'.");
}

std::int32_t ReadInt32(std::string_view name, const Json& value) {
  const auto number = AsInt32(value);
  if (!number) Fail<std::int32_t>(name, value);
  return *number;
}

bool ReadBool(std::string_view name, const Json& value) {
  if (!value.is_boolean()) Fail<bool>(name, value);
  return value.get<bool>();
}

float ReadSingle(std::string_view name, const Json& value) {
  if (!value.is_number()) Fail<float>(name, value);
  const auto number = value.get<double>();
  // The range is checked on the double, because converting a value too large for float is
  // undefined. For example, 1e39 is a finite double but above the float maximum of about 3.4e38,
  // so it is refused rather than converted.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    Fail<float>(name, value);
  }
  return static_cast<float>(number);
}

std::string ReadString(std::string_view name, const Json& value) {
  if (!value.is_string()) Fail<std::string>(name, value);
  return value.get<std::string>();
}

// Builds a new map, so the weights in the JSON replace the field's former ones instead of being
// merged into them. One bad entry fails the whole map, and the message gives its path, such as
// piece_score followed by a dot and the key.
Configuration::WeightMap ReadWeights(std::string_view name, const Json& value) {
  if (!value.is_object()) Fail<Configuration::WeightMap>(name, value);
  Configuration::WeightMap weights;
  for (const auto& [key, item] : value.items()) {
    weights.insert_or_assign(key, ReadInt32(std::string(name) + "." + key, item));
  }
  return weights;
}

// A mode is written as its number or its name, as the record's JSON reader accepts enumerations.
Configuration::Mode ReadMode(std::string_view name, const Json& value) {
  using Modes = TovelGames::Framework::Core::EnumMembers<Configuration::Mode>;
  if (value.is_string()) {
    try {
      // An unknown name raises an ArgumentException, which is turned into the same FormatException
      // as other bad values, so the message carries the path.
      return TovelGames::Framework::Core::EnumUtils::Parse<Configuration::Mode>(value.get_ref<const std::string&>());
    } catch (const sys::ArgumentException&) {
      Fail<Configuration::Mode>(name, value);
    }
  }
  // A number written with a fraction, even 1.0, is not an integer to the JSON library and is
  // refused.
  if (!value.is_number_integer()) Fail<Configuration::Mode>(name, value);
  const auto number = ReadInt32(name, value);
  // Accepts 0 up to one less than the number of listed members, which relies on the modes being
  // numbered from 0 without gaps. With three members, 2 would pass and 3 would fail.
  if (number < 0 || number >= static_cast<std::int32_t>(Modes::list.size())) Fail<Configuration::Mode>(name, value);
  return static_cast<Configuration::Mode>(number);
}

std::optional<Configuration::WeightMap> ReadOptionalWeights(std::string_view name, const Json& value) {
  // Null is a legal value here and leaves the field without weights; ReadWeights on its own would
  // refuse it.
  if (value.is_null()) return std::nullopt;
  return ReadWeights(name, value);
}

// Binds a field and its reader at compile time, which gives fields of different types the one
// function signature the table needs. The field is written only after the reader has returned, so
// a failed read leaves it alone.
template <auto member, auto read>
void Assign(Configuration& record, std::string_view name, const Json& value) {
  record.*member = read(name, value);
}

// One table row. A new configuration field needs a row here, or its name in the JSON counts as
// unknown and fails the conversion.
struct Member {
  std::string_view jsonName;
  void (*read)(Configuration& record, std::string_view name, const Json& value);
};

// In the record's member order.
constexpr std::array<Member, 16> members = {{
    {"gameplay_coin_reward", &Assign<&Configuration::gameplayCoinReward, &ReadInt32>},
    {"piece_score", &Assign<&Configuration::pieceScore, &ReadWeights>},
    {"chain_multiplier", &Assign<&Configuration::chainMultiplier, &ReadInt32>},
    {"enable_basic_chain_multiplier", &Assign<&Configuration::enableBasicChainMultiplier, &ReadBool>},
    {"booster_initial_price", &Assign<&Configuration::boosterInitialPrice, &ReadInt32>},
    {"booster_price_multiplier", &Assign<&Configuration::boosterPriceMultiplier, &ReadInt32>},
    {"is_booster_available", &Assign<&Configuration::isBoosterAvailable, &ReadBool>},
    {"show_level_popup", &Assign<&Configuration::showLevelPopup, &ReadBool>},
    {"experience_multiplier", &Assign<&Configuration::experienceMultiplier, &ReadInt32>},
    {"level_base_multiplier", &Assign<&Configuration::levelBaseMultiplier, &ReadSingle>},
    {"level_base_experience", &Assign<&Configuration::levelBaseExperience, &ReadInt32>},
    {"level_coin_reward", &Assign<&Configuration::levelCoinReward, &ReadInt32>},
    {"enable_rewarded_video_mediation", &Assign<&Configuration::enableRewardedVideoMediation, &ReadBool>},
    {"piece_weights", &Assign<&Configuration::pieceWeights, &ReadOptionalWeights>},
    {"game_mode", &Assign<&Configuration::gameMode, &ReadMode>},
    {"notifications_enabled", &Assign<&Configuration::notificationsEnabled, &ReadString>},
}};

// Names must match exactly, including case. The returned pointer refers to the constant table and
// stays valid.
const Member* FindMember(std::string_view jsonName) {
  for (const auto& member : members) {
    if (member.jsonName == jsonName) return &member;
  }
  return nullptr;
}

Configuration& ProcessRecord() {
  // Created on first use, so code that runs during static initialisation can already ask for it.
  static Configuration record;
  return record;
}

}  // namespace

// Hands out the live record itself. Updates and resets assign into the same object, so a reference
// kept by a caller sees the new values.
Configuration& Configuration::DefaultConfiguration() { return ProcessRecord(); }

void Configuration::UpdateConfigurationWithVariant(const nlohmann::ordered_json& variant) {
  // The conversion finishes before the assignment starts, so a variant that throws leaves the
  // current record as it was.
  ProcessRecord() = ConvertVariantToConfiguration(variant);
}

Configuration Configuration::ConvertVariantToConfiguration(const nlohmann::ordered_json& variant) {
  if (!variant.is_object()) {
    throw sys::FormatException("Cannot convert " + std::string(variant.type_name()) + " to " +
                               sys::TypeName<Configuration>() + ": a JSON object is expected.");
  }
  // Fields missing from the variant get their defaults, not the values now in force. If one
  // variant sets chain_multiplier and the next holds only piece_score, chain_multiplier is back at
  // its default after the second.
  Configuration record;
  for (const auto& [name, value] : variant.items()) {
    const auto* member = FindMember(name);
    if (member == nullptr) {
      throw sys::FormatException("Could not find member '" + name + "' on object of type '" +
                                 sys::TypeName<Configuration>() + "'. Path '" + name + "'.");
    }
    member->read(record, name, value);
  }
  return record;
}

// First looks for at least one known name, then tries the full conversion. An object with only
// unknown names stops at the first test; one that mixes known and unknown names passes it and
// fails in the conversion. A value that is not an object has no known names and is refused too.
bool Configuration::IsVariantValid(const nlohmann::ordered_json& variant) {
  bool hasRelevantField = false;
  if (variant.is_object()) {
    for (const auto& [name, value] : variant.items()) {
      if (FindMember(name) != nullptr) {
        hasRelevantField = true;
        break;
      }
    }
  }
  if (!hasRelevantField) {
    stavo::Console::Log("[CONFIG] There are no relevant fields in the json");
    return false;
  }
  try {
    // The converted record is discarded, since only the absence of an exception matters; the
    // process record is not touched.
    ConvertVariantToConfiguration(variant);
    // Reached only when every name was known and every value was accepted.
    return true;
  } catch (...) {
    stavo::Console::LogWarning("[CONFIG] Invalid JSON: " + sys::ExceptionMessage(std::current_exception()));
    return false;
  }
}

void Configuration::ResetDefaultConfiguration() { ProcessRecord() = Configuration(); }

}  // namespace Plovix::Game
