/*
 * Signs the player in to Play Games and keeps two stored flags that decide whether a start does so
 * on its own. Awake loads the flags, so it must run before Start, which reads them. The answer to
 * Authenticate reaches OnPlayerAuthenticated, which posts the local high score, asks for the
 * remote one, raises the event and stores the result.
 */
#include "Game/Shell/GameServices/GooglePlayServicesProvider.h"

#include <optional>

#include "Engine/Core/Console.h"
#include "Engine/Social/PlayGamesPlatform.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/HiScore/IHighScore.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell {
namespace {

constexpr const char* kInitialAuthKey = "GPGSInitialAuth";
constexpr const char* kSignedInKey = "GPGSIsSignedIn";

}  // namespace

void GooglePlayServicesProvider::Awake() {
  stavo::PlayGamesPlatform::Activate();
  stavo::PlayGamesPlatform::Instance().SetDefaultLeaderboardForUI(_leaderboardID);
  const auto persistence = ServiceProvider::GetDB();
  initialAuth_ = persistence->GetBool(kInitialAuthKey, true);
  // This is the outcome stored last, not the live state; isAuthenticated() asks the platform for
  // that.
  _isAuthenticated = persistence->GetBool(kSignedInKey, false);
}

void GooglePlayServicesProvider::Start() {
  stavo::PlayGamesPlatform::Instance().InitializeInstance();
  stavo::PlayGamesPlatform::Activate();
  if (initialAuth_ || _isAuthenticated) Authenticate();
}

void GooglePlayServicesProvider::Authenticate() {
  if (initialAuth_) {
    // Cleared before the attempt and whatever its result, so a player who declines is not asked
    // again on the next start.
    initialAuth_ = false;
    ServiceProvider::GetDB()->SetBool(kInitialAuthKey, false, true);
  }
  if (isAuthenticated()) return;
  // The callback uses this provider, which must still exist when the answer comes.
  stavo::Social::Active()->AuthenticateLocalUser([this](bool success) { OnPlayerAuthenticated(success); });
}

void GooglePlayServicesProvider::OnPlayerAuthenticated(bool success) {
  if (success) {
    const auto highScore = ServiceProvider::GetHighScore();
    PostScore(highScore->GetHighScore());
    auto& platform = stavo::PlayGamesPlatform::Instance();
    platform.LoadPlayerScore(_leaderboardID, [highScore](std::optional<std::int64_t> remote) {
      // Read again here, since the score may have risen while the request ran. With 500 held
      // locally, a remote 800 replaces it; 500, 300, 0 or no value leave it alone.
      const std::int64_t local = highScore->GetHighScore();
      if (!remote || *remote == 0 || *remote <= local) return;
      stavo::Console::Log("GPGS top score (" + std::to_string(*remote) + ") is higher than default (" +
                          std::to_string(local) + "), replacing...");
      highScore->NewScore(*remote);
    });
    _isAuthenticated = true;
    onAuthenticate_.Raise();
  } else {
    // The next start then does not try on its own.
    _isAuthenticated = false;
    stavo::Console::Log("Could not authenticate with GooglePlay!");
  }
  // Both outcomes are stored, so a failure also overwrites an earlier true.
  StoreSignedIn();
}

void GooglePlayServicesProvider::SignOut() {
  stavo::PlayGamesPlatform::Instance().SignOut();
  _isAuthenticated = false;
  StoreSignedIn();
}

void GooglePlayServicesProvider::StoreSignedIn() {
  ServiceProvider::GetDB()->SetBool(kSignedInKey, _isAuthenticated, true);
}

}  // namespace Plovix::Shell
