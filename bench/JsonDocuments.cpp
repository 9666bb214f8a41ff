/*
 * Builds four JSON texts and hands them out by enumerator. Three of the builders draw their
 * varying parts from a generator with a seed of its own, so a change to one text leaves the others
 * as they are; the saved game draws nothing. Within a builder the draws form one sequence, so
 * adding or moving a draw changes the values drawn after it. TextOf keeps the finished texts for
 * the rest of the run.
 */
#include "bench/JsonDocuments.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "Base/Random.h"
#include "Game/Core/Data/GameDataJson.h"

namespace Plovix::Bench {

namespace {

using Json = nlohmann::ordered_json;

// Takes one draw per digit from the caller's generator; zero digits give an empty text and draw
// nothing. The index must stay below 16, as kDigits[16] is the closing null character.
std::string Hex(sys::Random& random, int digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < digits; ++i) text += kDigits[random.Range(0, 16)];
  return text;
}

std::string Guid(sys::Random& random) {
  return Hex(random, 8) + "-" + Hex(random, 4) + "-" + Hex(random, 4) + "-" + Hex(random, 4) + "-" + Hex(random, 12);
}

// The gateway's answer envelope around `data`.
Json Envelope(Json data) {
  Json answer;
  answer["success"] = true;
  answer["http_code"] = 200;
  answer["status_code"] = 0;
  answer["data"] = std::move(data);
  return answer;
}

std::string DeviceInformation() {
  sys::Random random(11);
  Json device;
  device["deviceId"] = Guid(random);
  device["advertisingId"] = Guid(random);
  device["platform"] = "Android";
  device["osVersion"] = "Android OS 13 / API-33 (TQ3A.230901.001/10750268)";
  device["model"] = "Pixel 7 Pro";
  device["manufacturer"] = "Google";
  device["locale"] = "en_US";
  device["country"] = "US";
  device["timezone"] = "America/Los_Angeles";
  device["timezoneOffset"] = -28800;
  device["screen"] = {{"width", 1440}, {"height", 3120}, {"dpi", 512.0}, {"density", 3.5}};
  device["memory"] = {{"totalMb", 11873}, {"freeMb", 4102}, {"lowMemory", false}};
  // Neither size fits in 32 bits, so the 64-bit integer paths of readers and writers get work too.
  device["storage"] = {{"totalBytes", 121332826112LL}, {"freeBytes", 40193472512LL}};
  device["battery"] = {{"level", 0.83}, {"charging", true}};
  device["network"] = {{"type", "wifi"}, {"carrier", nullptr}, {"roaming", false}};
  device["appVersion"] = "3.14.2";
  device["buildNumber"] = 31402;
  device["installSource"] = "com.android.vending";
  device["firstLaunch"] = 1735689600123LL;
  device["consent"] = {{"gdprApplies", true}, {"tcString", "CP" + Hex(random, 60)}, {"limitAdTracking", false}};
  device["features"] = Json::array({"notifications", "haptics", "cloud_save", "rate_prompt"});
  return Envelope(std::move(device)).dump();
}

std::string AnalyticsBatch() {
  sys::Random random(23);
  static constexpr const char* kEvents[] = {"level_start", "level_end", "piece_drop", "merge", "ad_impression",
                                            "purchase", "session_start"};
  const std::string user = Guid(random);
  const std::string session = Guid(random);
  Json events = Json::array();
  for (int i = 0; i < 500; ++i) {
    Json event;
    // One event every 1,375 ms: the last, i = 499, falls at 1735690286125.
    event["t"] = 1735689600000LL + i * 1375LL;
    event["u"] = user;
    event["a"] = "plovix-android";
    event["e"] = kEvents[random.Range(0, 7)];
    event["s"] = session;
    event["d"] = {{"platform", "android"}, {"app_version", "3.14.2"}, {"country", "US"}, {"ab_group", nullptr}};
    // The numbers go in as strings. The note's line break, quotes and backslash make a writer
    // escape and a reader unescape in each event.
    event["p"] = {{"level", std::to_string(random.Range(1, 400))},
                  {"score", std::to_string(random.Range(0, 100000))},
                  {"mode", random.Range(0, 2) == 0 ? "classic" : "three_piece"},
                  {"duration", std::to_string(random.Range(1, 600)) + "." + std::to_string(random.Range(0, 10))},
                  {"note", "line\nbreak \"quoted\" \\ slash"}};
    events.push_back(std::move(event));
  }
  return Json{{"events", std::move(events)}}.dump();
}

std::string UlmAssignments() {
  sys::Random random(37);
  Json data = Json::array();
  // `size` adds up each assignment's compact text plus one for its comma, so the loop ends with
  // the assignment that takes the sum to 51,200 or more; the envelope is not counted.
  for (std::size_t size = 0, i = 0; size < 50 * 1024; ++i) {
    Json assignment;
    assignment["experiment"] = "experiment_" + std::to_string(i) + "_" + Hex(random, 6);
    // One entry in 17 (i = 16, 33, 50 and so on) carries an error in place of a variant and its
    // variables.
    if (i % 17 == 16) {
      assignment["error"] = {{"code", "VARIANT_NOT_FOUND"}, {"message", "No variant is active for the user"}};
    } else {
      assignment["variant"] = "variant_" + std::to_string(random.Range(0, 4));
      assignment["variables"] = {{"enabled", random.Range(0, 2) == 0 ? "true" : "false"},
                                 {"threshold", random.Range(0, 1000)},
                                 {"weight", random.Range(0, 1000) / 8.0},
                                 {"copy", "Merge the stars to win!"},
                                 {"color", "#" + Hex(random, 6)}};
      assignment["eventPayload"] = Hex(random, 48);
    }
    size += assignment.dump().size() + 1;
    data.push_back(std::move(assignment));
  }
  return Envelope(std::move(data)).dump();
}

std::string SavedGame() {
  namespace Data = Plovix::Game::Data;
  Data::GameData game;
  Data::MultiPieceBoardData board;
  board.maxUnlockedBlock = 7;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      // Cells where x + y is 4 or 13 stay empty, nine of them, which leaves 72 blocks. Types run
      // from 1 to 7, up to maxUnlockedBlock: cell (8, 8) gets 1 + 80 % 7 = 4.
      if ((x + y) % 9 != 4) board.blockData.push_back({{x, y}, static_cast<Game::BlockType>(1 + (x * 9 + y) % 7)});
    }
  }
  board.trayPieces = {Data::PieceData{{Game::BlockType::ONE, Game::BlockType::TWO}, 270}, std::nullopt,
                      Data::PieceData{{Game::BlockType::FIVE}, 0}};
  game.multiPieceBoard = board;
  game.score = Data::ScoreData{140, 25870, 512};
  game.analytics = Data::AnalyticsData{};
  game.analytics->duration = 1234.5F;
  return Json(game).dump();
}

}  // namespace

std::string_view NameOf(JsonDocument document) {
  switch (document) {
    case JsonDocument::DeviceInformation: return "device_information";
    case JsonDocument::AnalyticsBatch: return "analytics_batch_500";
    case JsonDocument::UlmAssignments: return "ulm_assignments_50k";
    case JsonDocument::SavedGame: return "saved_game";
  }
  return "";
}

// The builders must stand in the order of the enumerators, whose number is the index. The first
// call builds all four texts, whichever is asked for, so make it before timing starts; the
// reference then stays good until the program ends.
const std::string& TextOf(JsonDocument document) {
  static const std::string texts[] = {DeviceInformation(), AnalyticsBatch(), UlmAssignments(), SavedGame()};
  return texts[static_cast<int>(document)];
}

}  // namespace Plovix::Bench
