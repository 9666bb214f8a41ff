#pragma once
// The persisted tutorial flags. The initial flag is shared by both initial tutorials, so finishing
// one of them finishes the other.

namespace Plovix::Game {

class TutorialFlags {
 public:
  TutorialFlags() = delete;

  static constexpr const char* INITIAL_TUTORIAL_FINISHED_KEY = "initial_tutorial_finished";
  // Read only: nothing in the game sets it.
  static constexpr const char* EXPLOSION_TUTORIAL_FINISHED_KEY = "explosion_tutorial_finished";

  static bool isInitialTutorialFinished();
  static bool isExplosionTutorialFinished();
  // Stores the initial flag as true, flushed.
  static void SetInitialTutorialFinished();
};

}  // namespace Plovix::Game
