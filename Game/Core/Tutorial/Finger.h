#pragma once
// The pointing finger of the tutorials: it shows the gesture to make, a tap (with the text "Tap!")
// or a drag to the target, over and over in scaled game time until its object is destroyed.
//
// Template from the asset "Finger": {"sprites": [{"name": "Finger", "sprite": "finger", "size": [1, 1.25],
//   "sortingLayer": "Piece", "sortingOrder": 100, "color": [255, 255, 255], "offset": [0, 0]}, …]}: one
// child object per entry, named by "name", at its offset, with a sprite renderer of the entry's look
// (SpriteLook), under a root that carries the Finger.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Pieces/IPiece.h"

namespace Plovix::Game {

class Finger final : public stavo::Component {
 public:
  static constexpr std::string_view AssetName = "Finger";
  static constexpr const char* TapText = "Tap!";

  // The running engine's template. Throws sys::ArgumentException when the asset is missing and
  // sys::FormatException when it is malformed.
  static stavo::Prefab Template();
  // A copy of the template whose texts go on the parent object of `gameMenu` (the screen's canvas).
  static stavo::Ref<Finger> Create(const stavo::Ref<stavo::SceneObject>& gameMenu);

  // A drag the finger shows ends this far below the target, where the finger holds a lifted piece.
  static constexpr stavo::Vector3 DragTargetOffset{0, 3, 0};

  explicit Finger(std::vector<stavo::Ref<stavo::SpriteRenderer>> renderers) : renderers_(std::move(renderers)) {}

  // Taps where the finger is now.
  void PlayTap();
  // Drags from where the finger is now to `to` (z = 0).
  void PlayDrag(stavo::Vector3 to);
  void Show();
  void Hide();
  // Its first sprite is shown.
  bool isVisible() const;
  // Hidden while the piece is dragged and shown again when the drag ends; for a Piece only.
  void HideWhileDragging(IPiece& piece);
  // Puts the finger 1 unit below the piece; it taps when the piece can turn, else drags to `dragTarget`.
  void PointAt(const IPiece& piece, stavo::Vector3 dragTarget);

  bool playTap() const { return playTap_; }
  bool playDrag() const { return playDrag_; }
  stavo::Vector3 initialPosition() const { return initialPosition_; }
  stavo::Vector3 to() const { return to_; }

  // The canvas object the "Tap!" text rises on; without one the floating texts' canvas.
  stavo::Ref<stavo::SceneObject> rootCanvas;

 protected:
  void Awake() override;

 private:
  stavo::Routine Animate();
  stavo::Routine TapOnce();
  stavo::Routine DragOnce();
  void JumpBack();
  void SetScale(float scale);

  std::vector<stavo::Ref<stavo::SpriteRenderer>> renderers_;
  bool playTap_ = false;
  bool playDrag_ = false;
  stavo::Vector3 initialPosition_;
  stavo::Vector3 to_;
};

}  // namespace Plovix::Game
