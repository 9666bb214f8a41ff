#pragma once
// The UI template "AgeGateAgeButton": one band button of the age selection, a UI button with an
// AgeSelectButton and a child text for the band.

#include <string_view>

#include "Engine/Scene/Prefab.h"

namespace TovelGames::Framework::Services::Compliance {

struct AgeGateAgeButtonTemplate {
  static constexpr std::string_view Name = "AgeGateAgeButton";

  static stavo::Prefab Prefab();
  // Makes the template loadable by name from the engine's templates.
  static void Register();
};

}  // namespace TovelGames::Framework::Services::Compliance
