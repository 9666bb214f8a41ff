/*
 * Refreshes the level and its progress each time the popup is about to appear, then sends a
 * tutorial event of type "level".
 */
#include "Game/Core/Menus/LevelInfoPopup.h"

#include <string>

#include "Game/Core/Levels/LevelManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Game {

void LevelInfoPopup::OnMenuWillAppear() {
  TimeStoppingPopup::OnMenuWillAppear();
  // Without a level manager the scene's own text and fill stay, but the event is still sent.
  if (const auto levels = Shell::PlovixServiceProvider::GetService<LevelManager>()) {
    if (Shell::ITextElement* text = levelText.Get()) text->SetText(std::to_string(levels->level()));
    if (Shell::IFillImage* image = progressImage.Get()) image->SetFillAmount(levels->progress());
  }
  TovelGames::Framework::Services::Analytics::AnalyticsStringMap parameters;
  parameters.Set("type", "level");
  Shell::ServiceProvider::GetAnalytics()->TrackEvent("tutorial", parameters);
}

}  // namespace Plovix::Game
