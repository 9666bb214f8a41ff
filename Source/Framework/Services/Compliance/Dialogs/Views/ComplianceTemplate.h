#pragma once
// The compliance UI template "Compliance": the top object with the root view controller, the main
// canvas with its scaler, and one switched-off canvas with its view object per screen. Each screen's
// view component is added to its view object by that screen's code.

#include <string_view>

#include "Engine/Scene/Prefab.h"

namespace TovelGames::Framework::Services::Compliance {

struct ComplianceTemplate {
  static constexpr std::string_view Name = "Compliance";

  static stavo::Prefab Prefab();
  // Makes the template loadable by name from the engine's templates.
  static void Register();
};

}  // namespace TovelGames::Framework::Services::Compliance
