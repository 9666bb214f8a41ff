#pragma once
// The engine's social-platform interface (sign-in, scores, achievements, the platform's screens) and
// the active platform behind it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stavo {

struct SocialAchievement {
  std::string id;
  double percentCompleted = 0;
  bool completed = false;
};

struct SocialAchievementDescription {
  std::string id;
  std::string title;
  std::string achievedDescription;
  std::string unachievedDescription;
  bool hidden = false;
  std::int32_t points = 0;
};

class ISocialPlatform {
 public:
  virtual ~ISocialPlatform() = default;

  virtual bool IsLocalUserAuthenticated() const = 0;
  virtual void AuthenticateLocalUser(std::function<void(bool success)> callback) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback) = 0;
  virtual void ReportProgress(const std::string& achievementId, double progress,
                              std::function<void(bool)> callback) = 0;
  virtual void LoadAchievements(std::function<void(const std::vector<SocialAchievement>&)> callback) = 0;
  virtual void LoadAchievementDescriptions(
      std::function<void(const std::vector<SocialAchievementDescription>&)> callback) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
};

// The platform the engine's social calls go to; none until one is activated.
class Social {
 public:
  static ISocialPlatform* Active();
  static void SetActive(ISocialPlatform* platform);
};

}  // namespace stavo
