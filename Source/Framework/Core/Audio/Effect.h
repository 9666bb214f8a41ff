#pragma once
// The names of the game's sound effects.

#include <string_view>

namespace TovelGames::Framework::Core::Audio::Effect {

// A button configured with NONE plays CLICK; one configured with SILENT plays nothing.
inline constexpr std::string_view NONE = "NONE";
inline constexpr std::string_view CLICK = "CLICK";
inline constexpr std::string_view PLAY = "PLAY";
inline constexpr std::string_view MOVE_FAIL = "MOVE_FAIL";
inline constexpr std::string_view MOVE_SUCCESS = "MOVE_SUCCESS";
// Never heard.
inline constexpr std::string_view NEW_PIECE = "NEW_PIECE";
// Sounds as one of MERGE1 to MERGE6.
inline constexpr std::string_view MERGE = "MERGE";
inline constexpr std::string_view MERGE1 = "MERGE1";
inline constexpr std::string_view MERGE2 = "MERGE2";
inline constexpr std::string_view MERGE3 = "MERGE3";
inline constexpr std::string_view MERGE4 = "MERGE4";
inline constexpr std::string_view MERGE5 = "MERGE5";
inline constexpr std::string_view MERGE6 = "MERGE6";
inline constexpr std::string_view GAMEOVER = "GAMEOVER";
inline constexpr std::string_view GAMEOVER_HIGHSCORE = "GAMEOVER_HIGHSCORE";
inline constexpr std::string_view NEW_RECORD = "NEW_RECORD";
inline constexpr std::string_view ROTATE = "ROTATE";
inline constexpr std::string_view SLIDING_MENU = "SLIDING_MENU";
// Sounds as one of MERGE_CHAIN_2_1 to MERGE_CHAIN_2_3.
inline constexpr std::string_view MERGE_CHAIN_2_1 = "MERGE_CHAIN_2_1";
inline constexpr std::string_view MERGE_CHAIN_2_2 = "MERGE_CHAIN_2_2";
inline constexpr std::string_view MERGE_CHAIN_2_3 = "MERGE_CHAIN_2_3";
inline constexpr std::string_view MERGE_CHAIN_3_1 = "MERGE_CHAIN_3_1";
inline constexpr std::string_view EXPLOSION = "EXPLOSION";
inline constexpr std::string_view GAIN_COIN = "GAIN_COIN";
inline constexpr std::string_view M_SPAWN = "M_SPAWN";
inline constexpr std::string_view PIECE_CHANGE_BOOSTER = "PIECE_CHANGE_BOOSTER";
inline constexpr std::string_view SILENT = "SILENT";
inline constexpr std::string_view LEVEL_UP = "LEVEL_UP";

}  // namespace TovelGames::Framework::Core::Audio::Effect
