#pragma once
// The JSON form of the saved game's records: compact, every member written in declaration order, an
// absent record as null, kinds as their numbers. Reading ignores unknown members and leaves missing
// or null members at their defaults; a member of the wrong JSON type, an integer outside 32 bits or
// a block kind outside ONE..EIGHT raises sys::FormatException, so damaged text never becomes a game.

#include <nlohmann/json.hpp>

#include "Game/Core/Data/GameData.h"

namespace Plovix::Game::Data {

void to_json(nlohmann::ordered_json& json, const BlockData& record);
void from_json(const nlohmann::ordered_json& json, BlockData& record);
void to_json(nlohmann::ordered_json& json, const PieceData& record);
void from_json(const nlohmann::ordered_json& json, PieceData& record);
void to_json(nlohmann::ordered_json& json, const BoardData& record);
void from_json(const nlohmann::ordered_json& json, BoardData& record);
void to_json(nlohmann::ordered_json& json, const MultiPieceBoardData& record);
void from_json(const nlohmann::ordered_json& json, MultiPieceBoardData& record);
void to_json(nlohmann::ordered_json& json, const ScoreData& record);
void from_json(const nlohmann::ordered_json& json, ScoreData& record);
void to_json(nlohmann::ordered_json& json, const AnalyticsData& record);
void from_json(const nlohmann::ordered_json& json, AnalyticsData& record);
void to_json(nlohmann::ordered_json& json, const GameData& record);
void from_json(const nlohmann::ordered_json& json, GameData& record);

}  // namespace Plovix::Game::Data
