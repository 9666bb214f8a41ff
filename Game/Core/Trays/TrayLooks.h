#pragma once
// What the trays show, from the asset "TrayLooks": {"panel": {…}, "rotateCircle": {…}, "slot": {…}},
// each a SpriteLook. A one-piece tray stands on the panel with the rotation hint's circle over it;
// each slot of the three-piece tray shows the slot picture. Read when a game's board is made; the
// pictures become children of the tray and slot objects, which own them.

#include <string_view>

#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/Utils/SpriteLook.h"

namespace Plovix::Game {

class TrayLooks {
 public:
  static constexpr std::string_view AssetName = "TrayLooks";

  // The running engine's asset; throws sys::ArgumentException when it is missing and
  // sys::FormatException when it is malformed.
  static TrayLooks Load();

  // Adds the panel and the rotation circle (hidden until a piece that turns arrives) under the tray;
  // the settings name the circle.
  PieceTraySettings DressOnePieceTray(stavo::SceneObject& tray) const;
  void DressSlot(stavo::SceneObject& slot) const;

 private:
  SpriteLook panel_;
  SpriteLook rotateCircle_;
  SpriteLook slot_;
};

}  // namespace Plovix::Game
