/*
 * Repeats a gesture with one endless routine, which Awake starts and which picks a tap or a drag
 * round from two flags. PlayTap and PlayDrag don't start anything themselves: they record the
 * current position as the start and set the flags, and the routine takes the change up at its next
 * check. After each round, and in each idle frame, the finger is put back on the recorded start.
 * Show and Hide switch the sprites, and no new round begins while the first of them is off.
 */
#include "Game/Core/Tutorial/Finger.h"

#include <utility>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/World.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Utils/AssetJson.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"
#include "Game/Core/Utils/SpriteLook.h"

namespace Plovix::Game {
namespace {

// One tap is 0.4 s at scale 1.2 and 0.4 s at 0.8, so a round of two lasts 1.6 s.
constexpr float TapScaleUp = 1.2f;
constexpr float TapScaleDown = 0.8f;
constexpr float TapStepSeconds = 0.4f;
constexpr int TapsPerRound = 2;
constexpr float TapTextHeight = 3;
constexpr std::int32_t TapTextFontSize = 80;
constexpr float TapTextSeconds = 1;
// The hold is counted from the start of the move: of its 0.8 s the move takes 0.5 s and the finger
// rests on the target for 0.3 s. A hold shorter than the move would let JumpBack cut the move off.
// With the pause a round lasts 1.3 s.
constexpr float DragPauseSeconds = 0.5f;
constexpr float DragMoveSeconds = 0.5f;
constexpr float DragHoldSeconds = 0.8f;

// The root canvas is drawn over the screen, whose world is the screen's pixels: a point of the world the
// camera shows goes there through that camera.
stavo::Vector3 OnRootCanvas(stavo::Vector3 world) {
  const stavo::Camera* camera = stavo::Camera::main();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

struct FingerPart {
  std::string name;
  stavo::Vector3 offset;
  SpriteLook look;
};

std::vector<FingerPart> PartsOf(const nlohmann::json& asset) {
  std::vector<FingerPart> parts;
  for (const auto& entry : asset.at("sprites")) {
    FingerPart part{entry.at("name").get<std::string>(), {}, SpriteLook::Of(entry)};
    if (entry.contains("offset")) part.offset = AssetJson::Vector3Of(entry.at("offset"));
    parts.push_back(std::move(part));
  }
  if (parts.empty()) throw sys::FormatException("The finger needs at least one sprite.");
  return parts;
}

}  // namespace

stavo::Prefab Finger::Template() {
  const nlohmann::json asset = AssetJson::Load(AssetName);
  std::vector<FingerPart> parts = AssetJson::Read(AssetName, [&] { return PartsOf(asset); });
  // The parts are parsed once and moved into the builder, so the prefab owns them after Template
  // returns and each copy is built without reading the asset again.
  return stavo::Prefab(std::string(AssetName), [parts = std::move(parts)](stavo::SceneObject& root) {
    std::vector<stavo::Ref<stavo::SpriteRenderer>> renderers;
    for (const FingerPart& part : parts) {
      stavo::Ref<stavo::SceneObject> child = root.GetWorld().CreateObject(part.name);
      child->GetTransform().SetParent(&root.GetTransform(), false);
      child->GetTransform().SetLocalPosition(part.offset);
      renderers.push_back(part.look.AddTo(*child));
    }
    root.AddComponent<Finger>(std::move(renderers));
  });
}

stavo::Ref<Finger> Finger::Create(const stavo::Ref<stavo::SceneObject>& gameMenu) {
  stavo::Ref<stavo::SceneObject> object =
      Template().Instantiate(stavo::Engine::Current().GetWorld(), stavo::Vector3::Zero(), stavo::Vector3::Zero());
  stavo::Ref<Finger> finger = object->GetComponent<Finger>();
  if (gameMenu) {
    // A menu without a parent leaves rootCanvas empty.
    if (stavo::Transform* canvas = gameMenu->GetTransform().Parent()) {
      finger->rootCanvas = stavo::Ref<stavo::SceneObject>(canvas->GetSceneObject());
    }
  }
  return finger;
}

void Finger::Awake() {
  // Until a gesture is asked for, the finger rests where it was made.
  initialPosition_ = GetTransform().Position();
  StartRoutine(Animate());
}

void Finger::PlayTap() {
  initialPosition_ = GetTransform().Position();
  // The two flags exclude each other; a round already under way sees the change at its own checks.
  playDrag_ = false;
  playTap_ = true;
}

void Finger::PlayDrag(stavo::Vector3 to) {
  initialPosition_ = GetTransform().Position();
  to_ = {to.x, to.y, 0};
  playTap_ = false;
  playDrag_ = true;
}

void Finger::Show() {
  for (const auto& renderer : renderers_) {
    if (renderer) renderer->SetEnabled(true);
  }
}

void Finger::Hide() {
  for (const auto& renderer : renderers_) {
    if (renderer) renderer->SetEnabled(false);
  }
}

void Finger::HideWhileDragging(IPiece& piece) {
  auto* draggable = dynamic_cast<Piece*>(&piece);
  if (draggable == nullptr) return;
  // The handlers stay subscribed on the piece, so they test the finger before they call it.
  const stavo::Ref<Finger> self(*this);
  draggable->OnDragStart.Subscribe([self](Piece&) {
    if (self) self->Hide();
  });
  draggable->OnDragEnd.Subscribe([self](Piece&) {
    if (self) self->Show();
  });
}

void Finger::PointAt(const IPiece& piece, stavo::Vector3 dragTarget) {
  // The position must be set before the gesture is chosen, because PlayTap and PlayDrag record it
  // as their start. A piece at (0, -4, 0) puts the finger at (0, -5, 0).
  GetTransform().SetPosition(piece.transform().Position() - stavo::Vector3{0, 1, 0});
  if (piece.isRotationEnabled()) {
    PlayTap();
  } else {
    PlayDrag(dragTarget);
  }
}

// Show and Hide treat the renderers alike, so the first stands for the rest; with no renderer the
// finger counts as hidden.
bool Finger::isVisible() const { return !renderers_.empty() && renderers_.front() && renderers_.front()->IsEnabled(); }

void Finger::SetScale(float scale) { GetTransform().SetLocalScale({scale, scale, scale}); }

void Finger::JumpBack() {
  // A move still running would carry the finger away again after the reset.
  stavo::Tweens::Cancel(GetSceneObject());
  GetTransform().SetPosition(initialPosition_);
}

stavo::Routine Finger::Animate() {
  for (;;) {
    if (playTap_ && isVisible()) {
      co_yield TapOnce();
    } else if (playDrag_ && isVisible()) {
      co_yield DragOnce();
    }
    // Also runs when no gesture is active, so a position set from outside lasts only if PlayTap or
    // PlayDrag records it.
    JumpBack();
    co_yield stavo::NextFrame{};
  }
}

stavo::Routine Finger::TapOnce() {
  for (int tap = 0; tap < TapsPerRound; ++tap) {
    SetScale(TapScaleUp);
    co_yield stavo::WaitForSeconds{TapStepSeconds};
    // PlayDrag may have been called during the wait; the text would then announce the wrong
    // gesture.
    if (playTap_) {
      Shell::FloatingTextOptions text;
      // The height is added in world units before the conversion: a finger at (1, 2, 0) has its
      // text at the screen point of (1, 5, 0).
      text.popupPosition = OnRootCanvas(GetTransform().Position() + stavo::Vector3{0, TapTextHeight, 0});
      text.fontSize = TapTextFontSize;
      text.parent = rootCanvas;
      text.timeOnScreen = TapTextSeconds;
      Shell::FloatingTextManager::CreateFloatingText(TapText, text);
    }
    SetScale(TapScaleDown);
    co_yield stavo::WaitForSeconds{TapStepSeconds};
  }
}

stavo::Routine Finger::DragOnce() {
  // A tap round ends at scale 0.8, which the drag must not inherit.
  SetScale(1);
  co_yield stavo::WaitForSeconds{DragPauseSeconds};
  // A change to tapping during the pause ends the round before the finger moves.
  if (!playDrag_) co_return;
  stavo::Tweens::Move(GetSceneObject(), to_, DragMoveSeconds);
  co_yield stavo::WaitForSeconds{DragHoldSeconds};
}

}  // namespace Plovix::Game
