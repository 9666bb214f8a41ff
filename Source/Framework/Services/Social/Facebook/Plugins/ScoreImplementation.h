/*
 * Declares the score plug-in and its cache, which maps a user id to a score and the time it was
 * stored. The public calls try that cache first, except SetScore, which sends and then writes to
 * it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/Social/Facebook/Plugins/IFacebookScores.h"
#include "Source/Framework/Services/Social/Facebook/Requests/ScoreRequests.h"

namespace TovelGames::Framework::Services::Social::Facebook {

// Has to be held by a std::shared_ptr before any request. Without one, weak_from_this() yields an
// empty pointer and the answers are discarded.
class ScoreImplementation final : public IFacebookScores, public std::enable_shared_from_this<ScoreImplementation> {
 public:
  // In seconds, and exclusive: an entry this old is read again.
  static constexpr std::int64_t ScoreCacheExpirationDuration = 3600;

  explicit ScoreImplementation(IFacebookService& service) : _service(service) {}

  IFacebookService& Service() const override { return _service; }
  void SetScore(std::int64_t score, std::function<void()> success, Failure failure) override;
  void GetMyScore(ScoreSuccess success, Failure failure) override;
  void GetScore(const std::string& userId, ScoreSuccess success, Failure failure) override;
  void GetScoredFriends(bool includeSelf, std::function<void(const std::vector<ScoredFBUser>&)> success,
                        Failure failure) override;
  void WarmupCache() override;

 private:
  struct ScoreCache {
    std::int64_t Score;
    std::int64_t Timestamp;
  };

  // Stores scores of 1 and above only, stamped with the current time.
  void UpdateCache(const std::string& userId, std::int64_t score);
  void UpdateCache(const Requests::ScoreMap& scores);
  std::optional<std::int64_t> ValidCachedScore(const std::string& userId) const;
  void ReadScores(std::function<void(ScoreImplementation& self, const Requests::ScoreMap& scores)> success,
                  Failure failure);

  std::map<std::string, ScoreCache> _scoreCache;
  // Not owned. The service must outlive every call into this plug-in.
  IFacebookService& _service;
};

}  // namespace TovelGames::Framework::Services::Social::Facebook
