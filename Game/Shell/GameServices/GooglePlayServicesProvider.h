#pragma once
// The games service on the platform's games client. It signs in on the first start of an install
// and on every start after a successful sign-in ("GPGSInitialAuth", "GPGSIsSignedIn"); a signed-in
// player's leaderboard best replaces a lower local high score. Main thread only.

#include <string>

#include "Game/Shell/GameServices/GameServiceProvider.h"

namespace Plovix::Shell {

class GooglePlayServicesProvider final : public GameServiceProvider {
 public:
  explicit GooglePlayServicesProvider(std::string leaderboardId) : GameServiceProvider(std::move(leaderboardId)) {}

  void Awake() override;
  void Start() override;
  void Authenticate() override;
  void SignOut() override;

 private:
  void OnPlayerAuthenticated(bool success);
  void StoreSignedIn();

  bool initialAuth_ = true;
  bool _isAuthenticated = false;
};

}  // namespace Plovix::Shell
