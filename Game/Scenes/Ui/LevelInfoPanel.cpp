/*
 * Lays out the badge, the progress bar and the two lines of text on the popup's panel, and stores
 * in `info` the two parts that change.
 */
#include "Game/Scenes/Ui/LevelInfoPanel.h"

#include "Game/Scenes/Ui/UiKit.h"

namespace Plovix::Scenes::Ui {

void LevelInfoPanel(stavo::SceneObject& panel, Game::LevelInfoPopup& info) {
  constexpr stavo::Vector2 Centre{0.5f, 0.5f};
  constexpr stavo::Vector2 Bottom{0.5f, 0};
  stavo::SceneObject& badge = Image(panel, "Badge", At(Centre, {0, 120}, {220, 220}), "level-badge")->GetSceneObject();
  info.levelText = Label(badge, "Level", Fill(), "1", 110, Colors::OnColor);
  // This is the bar's fill, not its track, so an amount set through `info` leaves the frame as it
  // is.
  info.progressImage = ProgressBar(panel, "Progress", At(Centre, {0, -60}, {560, 60}));
  Label(panel, "Experience", At(Bottom, {0, 240}, {720, 120}), Shell::LocalizationKeys::LEVEL_TUTORIAL_01, 44);
  Label(panel, "Reward", At(Bottom, {0, 110}, {720, 100}), Shell::LocalizationKeys::LEVEL_TUTORIAL_02, 44);
}

}  // namespace Plovix::Scenes::Ui
