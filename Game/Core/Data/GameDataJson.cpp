/*
 * Converts the saved game's records to and from ordered JSON through the library's to_json and
 * from_json hooks. Every record but BlockData is described once, by a tuple of named member
 * pointers that WriteFields and ReadFields both walk. For each member the compiler picks a Written
 * or Read overload by type, and a nested record goes back through the library to its own hook
 * here. A value that does not fit throws sys::FormatException, which ends the reading of the whole
 * game.
 */
#include "Game/Core/Data/GameDataJson.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Base/Exception.h"

namespace Plovix::Game::Data {
namespace {

using Json = nlohmann::ordered_json;

// A float written through double would show its binary noise (0.2 as 0.20000000298023224); the
// double nearest to the float's shortest text writes as that text and reads back as the same float.
double AsShortestDouble(float value) {
  // The shortest text of a float has at most nine digits besides sign, point and exponent, so 32
  // characters are enough. to_chars writes no terminating zero, which is why from_chars gets
  // written.ptr as its end.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = 0;
  std::from_chars(text, written.ptr, result);
  return result;
}

// The library's find answers end() on anything that is not an object, so without this check an
// array or a number would pass as a record whose members are all missing.
const Json& RequireObject(const Json& json, const char* record) {
  if (!json.is_object()) throw sys::FormatException(std::string("A saved ") + record + " must be a JSON object.");
  return json;
}

// The member's value, or none when it is missing or null.
const Json* Member(const Json& object, const char* name) {
  // The result points into `object` and is valid only as long as that JSON value lives unchanged.
  // Treating null as missing lets an absent record, written as null, read back as an empty
  // optional.
  const auto member = object.find(name);
  return member == object.end() || member->is_null() ? nullptr : &*member;
}

std::int32_t ToInt32(const Json& value, const char* name) {
  // is_number_integer is also true for unsigned values, so these go first; read as int64, one
  // above the signed range would turn negative. 3000000000 fits neither branch's limit and reaches
  // the throw, as does a number with a fraction part, even 1.0.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return static_cast<std::int32_t>(value.get<std::uint64_t>());
    }
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(number);
    }
  }
  throw sys::FormatException(std::string("\"") + name + "\" must be a 32-bit integer.");
}

BlockType ToBlockType(const Json& value, const char* name) {
  const std::int32_t kind = ToInt32(value, name);
  // Checked before the cast, so that 0 or 9 never becomes a BlockType.
  if (kind < static_cast<std::int32_t>(BlockType::ONE) || kind > static_cast<std::int32_t>(BlockType::EIGHT)) {
    throw sys::FormatException(std::string("\"") + name + "\" must be a block kind from 1 to 8.");
  }
  return static_cast<BlockType>(kind);
}

// With no value the target keeps what it had. get<Record>() starts from a default-constructed
// record, so that is the default from the member's declaration.
void Read(const Json& object, const char* name, std::int32_t& target) {
  if (const Json* value = Member(object, name)) target = ToInt32(*value, name);
}

void Read(const Json& object, const char* name, float& target) {
  const Json* value = Member(object, name);
  if (!value) return;
  // A value of another type becomes NaN, so the one test below refuses it together with infinite
  // and oversized numbers.
  const double number = value->is_number() ? value->get<double>() : std::numeric_limits<double>::quiet_NaN();
  // Out of float range it would turn infinite, write as null and read back as 0.
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
    throw sys::FormatException(std::string("\"") + name + "\" must be a finite number.");
  }
  target = static_cast<float>(number);
}

void Read(const Json& object, const char* name, bool& target) {
  const Json* value = Member(object, name);
  if (!value) return;
  if (!value->is_boolean()) throw sys::FormatException(std::string("\"") + name + "\" must be true or false.");
  target = value->get<bool>();
}

template <class Record>
void Read(const Json& object, const char* name, std::optional<Record>& target) {
  // get<Record>() leads to that record's from_json below, so nested records are checked as
  // strictly as the outer one.
  if (const Json* value = Member(object, name)) target = value->get<Record>();
}

// Reads each element with `element`; a missing or null array leaves the list empty.
template <class Item, class ElementReader>
void ReadArray(const Json& object, const char* name, std::vector<Item>& target, ElementReader element) {
  const Json* value = Member(object, name);
  if (!value) return;
  if (!value->is_array()) throw sys::FormatException(std::string("\"") + name + "\" must be an array.");
  target.clear();
  target.reserve(value->size());
  for (const Json& item : *value) target.push_back(element(item));
}

void Read(const Json& object, const char* name, std::vector<BlockType>& target) {
  // `name` is the array's name, so the message for a bad element names the list, not the element's
  // position.
  ReadArray(object, name, target, [name](const Json& item) { return ToBlockType(item, name); });
}

void Read(const Json& object, const char* name, std::vector<BlockData>& target) {
  ReadArray(object, name, target, [](const Json& item) { return item.get<BlockData>(); });
}

// A null element stays in the list as an empty slot, so the pieces after it keep their slot index:
// piece, null, piece reads back as three entries.
void Read(const Json& object, const char* name, std::vector<std::optional<PieceData>>& target) {
  ReadArray(object, name, target, [](const Json& item) {
    return item.is_null() ? std::optional<PieceData>() : std::optional<PieceData>(item.get<PieceData>());
  });
}

// Takes the members without an overload of their own: integers, flags and the list of blocks,
// whose elements go through BlockData's to_json.
template <class Value>
Json Written(const Value& value) {
  return Json(value);
}

// For a float this plain function is preferred to the template above, which would widen the value
// directly and show the noise.
Json Written(float value) { return AsShortestDouble(value); }

template <class Record>
Json Written(const std::optional<Record>& record) {
  return record ? Json(*record) : Json(nullptr);
}

Json Written(const std::vector<BlockType>& kinds) {
  Json array = Json::array();
  for (const BlockType kind : kinds) array.push_back(static_cast<std::int32_t>(kind));
  return array;
}

// An empty slot is written as null instead of being left out, which is what keeps slot positions
// intact on reading.
Json Written(const std::vector<std::optional<PieceData>>& slots) {
  Json array = Json::array();
  for (const auto& piece : slots) array.push_back(Written(piece));
  return array;
}

// One member of a record under its JSON name; `Owner` is the record or the base that declares it.
template <class Owner, class Value>
struct Field {
  const char* name;
  Value Owner::*member;
};
// Spelled out: clang 14 does not deduce aggregate template arguments.
template <class Owner, class Value>
Field(const char*, Value Owner::*) -> Field<Owner, Value>;

// Each record's members in the order they are written, so that writing and reading cannot disagree.
constexpr auto kPieceFields = std::tuple{Field{"blocks", &PieceData::blocks}, Field{"rotation", &PieceData::rotation}};
// The names in these tuples are the save format. After a rename, the value in an existing save
// would count as an unknown member and the field would silently read as its default.
constexpr auto kBoardFields =
    std::tuple{Field{"maxUnlockedBlock", &BoardData::maxUnlockedBlock}, Field{"blockData", &BoardData::blockData},
               Field{"activePiece", &BoardData::activePiece}, Field{"previewPiece", &BoardData::previewPiece}};
constexpr auto kMultiPieceBoardFields = std::tuple{Field{"maxUnlockedBlock", &MultiPieceBoardData::maxUnlockedBlock},
                                                   Field{"blockData", &MultiPieceBoardData::blockData},
                                                   Field{"trayPieces", &MultiPieceBoardData::trayPieces}};
constexpr auto kScoreFields = std::tuple{Field{"merges", &ScoreData::merges}, Field{"rawScore", &ScoreData::rawScore},
                                         Field{"coins", &ScoreData::coins}};
// The counters are declared in the base, so their pointers are of type AnalyticsCounters::*; they
// still apply to an AnalyticsData, which lets one tuple put the duration ahead of them.
constexpr auto kAnalyticsFields = std::tuple{
    Field{"duration", &AnalyticsData::duration},
    Field{"blocksPlaced", &AnalyticsData::blocksPlaced},
    Field{"blocksRemoved", &AnalyticsData::blocksRemoved},
    Field{"eightsCount", &AnalyticsData::eightsCount},
    Field{"moveCount", &AnalyticsData::moveCount},
    Field{"explodedBlocks", &AnalyticsData::explodedBlocks},
    Field{"didEightExploded", &AnalyticsData::didEightExploded},
    Field{"rotationCount", &AnalyticsData::rotationCount},
    Field{"usedReplacePieceBooster", &AnalyticsData::usedReplacePieceBooster},
    Field{"replacePieceBoosterClick", &AnalyticsData::replacePieceBoosterClick},
    Field{"forcedOnePieceCount", &AnalyticsData::forcedOnePieceCount},
    Field{"doublePieceCount", &AnalyticsData::doublePieceCount},
    Field{"chainCount", &AnalyticsData::chainCount}};
constexpr auto kGameFields =
    std::tuple{Field{"board", &GameData::board}, Field{"multiPieceBoard", &GameData::multiPieceBoard},
               Field{"score", &GameData::score}, Field{"analytics", &GameData::analytics},
               Field{"isVideoRewardActive", &GameData::isVideoRewardActive}};

template <class Record, class Fields>
void WriteFields(Json& json, const Record& record, const Fields& fields) {
  // Starts from an empty object, and the comma fold below runs left to right, so ordered_json
  // keeps the tuple's order: a score of 3 merges, 120 points and 45 coins becomes
  // {"merges":3,"rawScore":120,"coins":45}.
  json = Json::object();
  std::apply([&](const auto&... field) { ((json[field.name] = Written(record.*field.member)), ...); }, fields);
}

// Members are looked up by name, so their order in the text does not matter. The first bad member
// throws and leaves `record` partly filled, so a caller must drop it then.
template <class Record, class Fields>
void ReadFields(const Json& json, const char* recordName, Record& record, const Fields& fields) {
  RequireObject(json, recordName);
  std::apply([&](const auto&... field) { (Read(json, field.name, record.*field.member), ...); }, fields);
}

}  // namespace

void to_json(Json& json, const BlockData& record) {
  json = Json::object();
  // A braced list of pairs that each begin with a string becomes a JSON object, here
  // {"x":..,"y":..}.
  json["position"] = Json{{"x", record.position.x}, {"y", record.position.y}};
  json["type"] = static_cast<std::int32_t>(record.type);
}

// Written by hand because the position is a nested object and the kind is mandatory. A missing
// position, or a missing x or y alone, leaves the record's own value in place.
void from_json(const Json& json, BlockData& record) {
  RequireObject(json, "block");
  const Json* position = Member(json, "position");
  if (position) {
    RequireObject(*position, "block position");
    Read(*position, "x", record.position.x);
    Read(*position, "y", record.position.y);
  }
  const Json* type = Member(json, "type");
  // A block without its kind cannot be rebuilt.
  if (!type) throw sys::FormatException("A saved block needs its \"type\".");
  record.type = ToBlockType(*type, "type");
}

// The library finds these hooks by argument-dependent lookup, so they have to stay in the
// namespace of the records.
void to_json(Json& json, const PieceData& record) { WriteFields(json, record, kPieceFields); }
void from_json(const Json& json, PieceData& record) { ReadFields(json, "piece", record, kPieceFields); }

void to_json(Json& json, const BoardData& record) { WriteFields(json, record, kBoardFields); }
void from_json(const Json& json, BoardData& record) { ReadFields(json, "board", record, kBoardFields); }

void to_json(Json& json, const MultiPieceBoardData& record) { WriteFields(json, record, kMultiPieceBoardFields); }
void from_json(const Json& json, MultiPieceBoardData& record) {
  ReadFields(json, "three-piece board", record, kMultiPieceBoardFields);
}

void to_json(Json& json, const ScoreData& record) { WriteFields(json, record, kScoreFields); }
void from_json(const Json& json, ScoreData& record) { ReadFields(json, "score", record, kScoreFields); }

void to_json(Json& json, const AnalyticsData& record) { WriteFields(json, record, kAnalyticsFields); }
void from_json(const Json& json, AnalyticsData& record) { ReadFields(json, "statistics", record, kAnalyticsFields); }

void to_json(Json& json, const GameData& record) { WriteFields(json, record, kGameFields); }
// The empty object {} is accepted and gives a game without board, score or statistics; null or an
// array at the top level throws.
void from_json(const Json& json, GameData& record) { ReadFields(json, "game", record, kGameFields); }

}  // namespace Plovix::Game::Data
