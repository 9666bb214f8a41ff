/*
 * Writes a level-up record as JSON and reads it back strictly. Missing members, wrong types and
 * malformed text all end as sys::FormatException, the one exception LevelStore catches to drop a
 * record.
 */
#include "Game/Core/Levels/LevelUpInfo.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Game/Core/Configuration/JsonInt32.h"

namespace Plovix::Game {
namespace {

using Json = nlohmann::ordered_json;

// The double whose shortest text is the float's shortest text, so 0.3F is written "0.3" and reads back
// as 0.3F.
double ShortestDouble(float value) {
  char text[32];
  // to_chars adds no terminator, so its end pointer bounds the read back. Widening 0.3F directly
  // would be written as 0.30000001192092896.
  const auto written = std::to_chars(text, text + sizeof(text), value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

const Json& Member(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw sys::FormatException(std::string("A level-up record has no \"") + name + "\".");
  return *found;
}

std::int32_t Int32Member(const Json& object, const char* name) {
  const auto& value = Member(object, name);
  const auto number = AsInt32(value);
  if (!number) {
    throw sys::FormatException(std::string("A level-up record's \"") + name +
                               "\" is not a 32-bit integer: " + value.dump());
  }
  return *number;
}

}  // namespace

std::string LevelUpInfo::ToJson() const {
  // An ordered_json object keeps insertion order, so these assignments fix the order of members in
  // the text.
  Json json = Json::object();
  json["previousLevel"] = previousLevel;
  json["newLevel"] = newLevel;
  json["newExperience"] = newExperience;
  json["newProgress"] = ShortestDouble(newProgress);
  return json.dump();
}

LevelUpInfo LevelUpInfo::FromJson(std::string_view json) {
  // The last argument turns parser exceptions off; bad text comes back as a discarded value and is
  // reported below as a FormatException.
  const auto parsed = Json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object())
    throw sys::FormatException("A level-up record is not a JSON object.");
  const auto& progress = Member(parsed, "newProgress");
  // Accepts whole numbers too, so a progress written as 0 or 1 is read.
  if (!progress.is_number()) {
    throw sys::FormatException("A level-up record's \"newProgress\" is not a number: " + progress.dump());
  }
  return {Int32Member(parsed, "previousLevel"), Int32Member(parsed, "newLevel"), Int32Member(parsed, "newExperience"),
          static_cast<float>(progress.get<double>())};
}

}  // namespace Plovix::Game
