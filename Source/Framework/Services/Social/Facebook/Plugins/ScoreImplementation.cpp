/*
 * Serves Facebook scores from a per-user cache and falls back to one read that returns many scores
 * at once. Reads pass through ReadScores, whose answer refills the cache before the caller hears
 * of it, while SetScore updates the player's entry after the send succeeds. Callers may be
 * answered in two ways: during the call when the cache suffices, or later from the request's
 * callback.
 */
#include "Source/Framework/Services/Social/Facebook/Plugins/ScoreImplementation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Social/Facebook/IFacebookService.h"

namespace TovelGames::Framework::Services::Social::Facebook {
namespace {

std::int64_t NowInEpochSeconds() { return Core::Time::DateTimeUtils::GetCurrentEpochSeconds(); }

}  // namespace

void ScoreImplementation::UpdateCache(const std::string& userId, std::int64_t score) {
  // A score of 0 or less adds no entry and leaves an earlier one untouched, so a user with no
  // entry is read again at the next request.
  if (score < 1) return;
  _scoreCache[userId] = ScoreCache{score, NowInEpochSeconds()};
}

void ScoreImplementation::UpdateCache(const Requests::ScoreMap& scores) {
  for (const auto& [userId, score] : scores) UpdateCache(userId, score);
}

std::optional<std::int64_t> ScoreImplementation::ValidCachedScore(const std::string& userId) const {
  const auto found = _scoreCache.find(userId);
  // An absent entry and an expired one look the same to callers. With a stamp of 1000, second 4599
  // is still valid and 4600 is not.
  if (found == _scoreCache.end() || NowInEpochSeconds() - found->second.Timestamp >= ScoreCacheExpirationDuration) return std::nullopt;
  return found->second.Score;
}

// The answer is dropped when the plug-in went away with its service.
void ScoreImplementation::ReadScores(std::function<void(ScoreImplementation&, const Requests::ScoreMap&)> success,
                                     Failure failure) {
  const std::weak_ptr<ScoreImplementation> weak = weak_from_this();
  Requests::GetScores(
      _service.IsLimitedLoginActive(),
      [weak, success = std::move(success)](const Requests::ScoreMap& scores) {
        // The success function is called without a test, so callers in this class must pass a real
        // one. The locked pointer keeps the plug-in alive while it runs.
        if (const auto self = weak.lock()) success(*self, scores);
      },
      [weak, failure = std::move(failure)] {
        if (!weak.expired() && failure) failure();
      });
}

void ScoreImplementation::SetScore(std::int64_t score, std::function<void()> success, Failure failure) {
  const std::weak_ptr<ScoreImplementation> weak = weak_from_this();
  Requests::SetScore(
      score,
      [weak, score, success = std::move(success)] {
        const auto self = weak.lock();
        if (!self) return;
        // Without a user id there is no key to store under; the send still counts as a success.
        if (const auto userId = self->_service.GetUserId()) self->UpdateCache(*userId, score);
        if (success) success();
        // Comes last, so the cache already holds the new score and the caller has been told when
        // the service starts its update.
        self->_service.UpdateFBScore();
      },
      [weak, failure = std::move(failure)](const std::string&) {
        if (!weak.expired() && failure) failure();
      });
}

void ScoreImplementation::GetMyScore(ScoreSuccess success, Failure failure) {
  // Without a user id the lookup runs with empty text and ends like that of any other id, in a
  // score or in failure.
  GetScore(_service.GetUserId().value_or(""), std::move(success), std::move(failure));
}

void ScoreImplementation::GetScore(const std::string& userId, ScoreSuccess success, Failure failure) {
  if (const auto cached = ValidCachedScore(userId)) {
    if (success) success(*cached);
    return;
  }
  // The request takes no user id. Its answer is a map of scores, from which this user's is picked,
  // and the other entries fill the cache for later calls.
  ReadScores(
      [userId, success, failure](ScoreImplementation& self, const Requests::ScoreMap& scores) {
        self.UpdateCache(scores);
        const std::int64_t* score = scores.Find(userId);
        // The read itself worked, but it holds nothing for this user, which is reported as a
        // failure and not as a score of 0.
        if (!score) {
          if (failure) failure();
          return;
        }
        self.UpdateCache(userId, *score);
        if (success) success(*score);
      },
      failure);
}

void ScoreImplementation::GetScoredFriends(bool includeSelf, std::function<void(const std::vector<ScoredFBUser>&)> success,
                                           Failure failure) {
  // A missing friend list becomes an empty one. With no users at all the loop below does nothing,
  // and success gets an empty list without a request.
  std::vector<FBUser> users = _service.GetFriends().value_or(std::vector<FBUser>{});
  if (includeSelf) {
    if (const auto me = _service.GetMe()) users.push_back(*me);
  }
  const auto finish = [success](std::vector<ScoredFBUser> scored) {
    // The stable sort keeps users with equal scores in the order they were collected.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
    if (success) success(scored);
  };

  std::vector<ScoredFBUser> cached;
  for (const FBUser& user : users) {
    const auto score = ValidCachedScore(user.Id.value_or(""));
    // One user without a valid entry sends the whole list to a read. With valid entries of 50 and
    // 70 and a third user expired, the two collected scores are dropped and all three are taken
    // from the answer, so fresh and cached scores never mix in one result.
    if (!score) {
      ReadScores(
          [users, finish](ScoreImplementation& self, const Requests::ScoreMap& scores) {
            self.UpdateCache(scores);
            std::vector<ScoredFBUser> scored;
            for (const auto& entry : scores) {
              const std::string& userId = entry.first;
              // The answer may name people outside the list, and those are skipped. A listed user
              // the answer doesn't name is left out of the result. A user without an id matches
              // nothing, since an empty optional never equals a string.
              const auto user = std::find_if(users.begin(), users.end(), [&](const FBUser& u) { return u.Id == userId; });
              if (user != users.end()) scored.push_back(ScoredFBUser{*user, entry.second});
            }
            finish(std::move(scored));
          },
          failure);
      // The read covers all users, so the loop must stop here; going on could start a second read
      // and answer the caller twice.
      return;
    }
    cached.push_back(ScoredFBUser{user, *score});
  }
  finish(std::move(cached));
}

// Only the side effect on the cache matters here. If each friend's entry is still valid, or no
// friends are loaded, no request is made.
void ScoreImplementation::WarmupCache() { GetScoredFriends(false, nullptr, nullptr); }

}  // namespace TovelGames::Framework::Services::Social::Facebook
