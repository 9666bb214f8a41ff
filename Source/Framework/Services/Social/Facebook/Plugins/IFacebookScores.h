#pragma once
// Facebook scores of the player and their friends, kept an hour in memory. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Social/Facebook/Plugins/IFacebookApiPlugin.h"
#include "Source/Framework/Services/Social/Facebook/Plugins/ScoredFBUser.h"

namespace TovelGames::Framework::Services::Social::Facebook {

class IFacebookScores : public IFacebookApiPlugin {
 public:
  using Failure = std::function<void()>;
  using ScoreSuccess = std::function<void(std::int64_t score)>;

  virtual void SetScore(std::int64_t score, std::function<void()> success, Failure failure) = 0;
  virtual void GetMyScore(ScoreSuccess success, Failure failure) = 0;
  virtual void GetScore(const std::string& userId, ScoreSuccess success, Failure failure) = 0;
  // Highest first.
  virtual void GetScoredFriends(bool includeSelf, std::function<void(const std::vector<ScoredFBUser>&)> success,
                                Failure failure) = 0;
  // Loads the friends' scores into the cache.
  virtual void WarmupCache() = 0;
};

}  // namespace TovelGames::Framework::Services::Social::Facebook
