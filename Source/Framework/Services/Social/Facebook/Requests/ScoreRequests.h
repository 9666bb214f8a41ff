#pragma once
// The Graph calls of the score plug-in.

#include <cstdint>
#include <functional>
#include <string>

#include "Base/OrderedMap.h"

namespace TovelGames::Framework::Services::Social::Facebook::Requests {

// Facebook user id to score, in the answer's order.
using ScoreMap = sys::OrderedMap<std::string, std::int64_t>;

// Posts the player's score; nothing is sent, and nothing called back, before the SDK is initialised.
void SetScore(std::int64_t score, std::function<void()> success, std::function<void(const std::string& error)> failure);
// Reads the scores of the app's players; with limited log-in no call is made and failure runs.
void GetScores(bool limitedLogin, std::function<void(const ScoreMap&)> success, std::function<void()> failure);

}  // namespace TovelGames::Framework::Services::Social::Facebook::Requests
