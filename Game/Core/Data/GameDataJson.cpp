#include "Game/Core/Data/GameDataJson.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"

namespace Plovix::Game::Data {
namespace {

using Json = nlohmann::ordered_json;

// A float written through double would show its binary noise (0.2 as 0.20000000298023224); the
// double nearest to the float's shortest text writes as that text and reads back as the same float.
double AsShortestDouble(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = 0;
  std::from_chars(text, written.ptr, result);
  return result;
}

const Json& RequireObject(const Json& json, const char* record) {
  if (!json.is_object()) throw sys::FormatException(std::string("A saved ") + record + " must be a JSON object.");
  return json;
}

// The member's value, or none when it is missing or null.
const Json* Member(const Json& object, const char* name) {
  const auto member = object.find(name);
  return member == object.end() || member->is_null() ? nullptr : &*member;
}

std::int32_t ToInt32(const Json& value, const char* name) {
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
  if (kind < static_cast<std::int32_t>(BlockType::ONE) || kind > static_cast<std::int32_t>(BlockType::EIGHT)) {
    throw sys::FormatException(std::string("\"") + name + "\" must be a block kind from 1 to 8.");
  }
  return static_cast<BlockType>(kind);
}

void Read(const Json& object, const char* name, std::int32_t& target) {
  if (const Json* value = Member(object, name)) target = ToInt32(*value, name);
}

void Read(const Json& object, const char* name, float& target) {
  const Json* value = Member(object, name);
  if (!value) return;
  if (!value->is_number()) throw sys::FormatException(std::string("\"") + name + "\" must be a number.");
  target = value->get<float>();
}

void Read(const Json& object, const char* name, bool& target) {
  const Json* value = Member(object, name);
  if (!value) return;
  if (!value->is_boolean()) throw sys::FormatException(std::string("\"") + name + "\" must be true or false.");
  target = value->get<bool>();
}

template <class Record>
void Read(const Json& object, const char* name, std::optional<Record>& target) {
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

template <class Record>
Json OrNull(const std::optional<Record>& record) {
  return record ? Json(*record) : Json(nullptr);
}

Json BlockTypes(const std::vector<BlockType>& kinds) {
  Json array = Json::array();
  for (const BlockType kind : kinds) array.push_back(static_cast<std::int32_t>(kind));
  return array;
}

}  // namespace

void to_json(Json& json, const BlockData& record) {
  json = Json::object();
  json["position"] = Json{{"x", record.position.x}, {"y", record.position.y}};
  json["type"] = static_cast<std::int32_t>(record.type);
}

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

void to_json(Json& json, const PieceData& record) {
  json = Json::object();
  json["blocks"] = BlockTypes(record.blocks);
  json["rotation"] = record.rotation;
}

void from_json(const Json& json, PieceData& record) {
  RequireObject(json, "piece");
  ReadArray(json, "blocks", record.blocks, [](const Json& item) { return ToBlockType(item, "blocks"); });
  Read(json, "rotation", record.rotation);
}

void to_json(Json& json, const BoardData& record) {
  json = Json::object();
  json["maxUnlockedBlock"] = record.maxUnlockedBlock;
  json["blockData"] = record.blockData;
  json["activePiece"] = OrNull(record.activePiece);
  json["previewPiece"] = OrNull(record.previewPiece);
}

void from_json(const Json& json, BoardData& record) {
  RequireObject(json, "board");
  Read(json, "maxUnlockedBlock", record.maxUnlockedBlock);
  ReadArray(json, "blockData", record.blockData, [](const Json& item) { return item.get<BlockData>(); });
  Read(json, "activePiece", record.activePiece);
  Read(json, "previewPiece", record.previewPiece);
}

void to_json(Json& json, const MultiPieceBoardData& record) {
  json = Json::object();
  json["maxUnlockedBlock"] = record.maxUnlockedBlock;
  json["blockData"] = record.blockData;
  Json slots = Json::array();
  for (const auto& piece : record.trayPieces) slots.push_back(OrNull(piece));
  json["trayPieces"] = std::move(slots);
}

void from_json(const Json& json, MultiPieceBoardData& record) {
  RequireObject(json, "three-piece board");
  Read(json, "maxUnlockedBlock", record.maxUnlockedBlock);
  ReadArray(json, "blockData", record.blockData, [](const Json& item) { return item.get<BlockData>(); });
  ReadArray(json, "trayPieces", record.trayPieces, [](const Json& item) {
    return item.is_null() ? std::optional<PieceData>() : std::optional<PieceData>(item.get<PieceData>());
  });
}

void to_json(Json& json, const ScoreData& record) {
  json = Json::object();
  json["merges"] = record.merges;
  json["rawScore"] = record.rawScore;
  json["coins"] = record.coins;
}

void from_json(const Json& json, ScoreData& record) {
  RequireObject(json, "score");
  Read(json, "merges", record.merges);
  Read(json, "rawScore", record.rawScore);
  Read(json, "coins", record.coins);
}

void to_json(Json& json, const AnalyticsData& record) {
  json = Json::object();
  json["duration"] = AsShortestDouble(record.duration);
  json["blocksPlaced"] = record.blocksPlaced;
  json["blocksRemoved"] = record.blocksRemoved;
  json["eightsCount"] = record.eightsCount;
  json["moveCount"] = record.moveCount;
  json["explodedBlocks"] = record.explodedBlocks;
  json["didEightExploded"] = record.didEightExploded;
  json["rotationCount"] = record.rotationCount;
  json["usedReplacePieceBooster"] = record.usedReplacePieceBooster;
  json["replacePieceBoosterClick"] = record.replacePieceBoosterClick;
  json["forcedOnePieceCount"] = record.forcedOnePieceCount;
  json["doublePieceCount"] = record.doublePieceCount;
  json["chainCount"] = record.chainCount;
}

void from_json(const Json& json, AnalyticsData& record) {
  RequireObject(json, "statistics");
  Read(json, "duration", record.duration);
  Read(json, "blocksPlaced", record.blocksPlaced);
  Read(json, "blocksRemoved", record.blocksRemoved);
  Read(json, "eightsCount", record.eightsCount);
  Read(json, "moveCount", record.moveCount);
  Read(json, "explodedBlocks", record.explodedBlocks);
  Read(json, "didEightExploded", record.didEightExploded);
  Read(json, "rotationCount", record.rotationCount);
  Read(json, "usedReplacePieceBooster", record.usedReplacePieceBooster);
  Read(json, "replacePieceBoosterClick", record.replacePieceBoosterClick);
  Read(json, "forcedOnePieceCount", record.forcedOnePieceCount);
  Read(json, "doublePieceCount", record.doublePieceCount);
  Read(json, "chainCount", record.chainCount);
}

void to_json(Json& json, const GameData& record) {
  json = Json::object();
  json["board"] = OrNull(record.board);
  json["multiPieceBoard"] = OrNull(record.multiPieceBoard);
  json["score"] = OrNull(record.score);
  json["analytics"] = OrNull(record.analytics);
  json["isVideoRewardActive"] = record.isVideoRewardActive;
}

void from_json(const Json& json, GameData& record) {
  RequireObject(json, "game");
  Read(json, "board", record.board);
  Read(json, "multiPieceBoard", record.multiPieceBoard);
  Read(json, "score", record.score);
  Read(json, "analytics", record.analytics);
  Read(json, "isVideoRewardActive", record.isVideoRewardActive);
}

}  // namespace Plovix::Game::Data
