/*
 * Writes the player's score to the Graph API and reads back the scores of the app's players. Both
 * calls check the sunset phase before anything else, then hand the SDK a request whose result
 * handler owns the caller's callbacks. A read goes through ParseScores, which turns the raw answer
 * into an ordered map or nothing, and every failed read other than a sunset one is logged.
 */
#include "Source/Framework/Services/Social/Facebook/Requests/ScoreRequests.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "Base/Invariant.h"
#include "Engine/Facebook/FB.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Social/Facebook/FacebookServiceConsts.h"

namespace TovelGames::Framework::Services::Social::Facebook::Requests {
namespace {

using stavo::Facebook::FB;

const Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create("FacebookScores"); }

void LogReadError(const std::string& error) { logger().Error("An error occurred while fetching user scores: {0}", error); }

// Elements without a user id or an integer score are skipped.
std::optional<ScoreMap> ParseScores(const std::string& raw) {
  // With exceptions turned off, malformed text gives a discarded value that is no object, so it
  // ends in nullopt below instead of throwing.
  const nlohmann::json root = nlohmann::json::parse(raw, nullptr, false);
  if (!root.is_object() || !root.contains("data") || !root["data"].is_array()) return std::nullopt;
  ScoreMap scores;
  for (const nlohmann::json& element : root["data"]) {
    if (!element.is_object()) continue;
    const auto user = element.find("user");
    const auto score = element.find("score");
    // An integer is required: 40 is kept, while 40.5 or "40" drops that element and the rest of
    // the list still counts.
    if (user == element.end() || !user->is_object() || score == element.end() || !score->is_number_integer()) continue;
    const auto id = user->find("id");
    if (id == user->end() || !id->is_string()) continue;
    scores.Set(id->get<std::string>(), score->get<std::int64_t>());
  }
  return scores;
}

}  // namespace

void SetScore(std::int64_t score, std::function<void()> success, std::function<void(const std::string&)> failure) {
  // The sunset check comes first, so this failure is reported even before the SDK is initialised.
  if (Compliance::SunsetActivation::IsPhase2()) {
    if (failure) failure("sunset");
    return;
  }
  if (!FB::IsInitialized()) return;
  FB::API(
      "/me/scores", stavo::Facebook::HttpMethod::POST,
      [success = std::move(success), failure = std::move(failure)](const stavo::Facebook::GraphResult& result) {
        if (result.error) {
          if (failure) failure(*result.error);
        } else if (success) {
          success();
        }
      },
      {{"score", sys::ToInvariantString(score)}});
}

void GetScores(bool limitedLogin, std::function<void(const ScoreMap&)> success, std::function<void()> failure) {
  if (Compliance::SunsetActivation::IsPhase2()) {
    if (failure) failure();
    return;
  }
  if (limitedLogin) {
    LogReadError(std::string(FacebookServiceConsts::LimitedLoginApiRestrictionError));
    if (failure) failure();
    return;
  }
  FB::API(FB::AppId() + "/scores?fields=score,user&limit=1000",
          [success = std::move(success), failure = std::move(failure)](const stavo::Facebook::GraphResult& result) {
            const std::optional<ScoreMap> scores = result.error ? std::nullopt : ParseScores(result.rawResult);
            // An empty data array parses to an empty map and is a success; failure needs a Graph
            // error or an answer without the list.
            if (!scores) {
              LogReadError(result.error.value_or("the answer holds no score list"));
              if (failure) failure();
              return;
            }
            if (success) success(*scores);
          });
}

}  // namespace TovelGames::Framework::Services::Social::Facebook::Requests
