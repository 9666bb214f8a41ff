#pragma once
// The screens' celebration effects, templates found by name ("Starfill-Particle", "ConfettiFXEdited"):
// each is placed under a screen object and destroyed after its time on scaled game time. A template
// nobody registered shows nothing. Main thread only.

#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Shell::MenuSystem {

class CelebrationEffects {
 public:
  CelebrationEffects() = delete;

  static constexpr std::string_view Starfill = "Starfill-Particle";
  static constexpr std::string_view Confetti = "ConfettiFXEdited";

  // An instance of the template under `parent` at `localPosition`, gone after `lifetime` seconds.
  static void Play(std::string_view templateName, stavo::SceneObject& parent, stavo::Vector3 localPosition,
                   float lifetime);
};

}  // namespace Plovix::Shell::MenuSystem
