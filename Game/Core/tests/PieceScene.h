#pragma once
// A headless scene for touching pieces: the camera (192 pixels per world unit, the origin at the screen
// centre), the input, a log of the piece topics on the scene's bus, the real piece templates, and a tray
// slot at (0, -5).

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TouchScript.h"
#include "Game/Core/InputSystem/InputManager.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Pieces/PieceTemplates.h"
#include "Game/Core/tests/GameCoreScene.h"

namespace Plovix::Game::PieceTesting {

// The piece topics as "drop", "rotate" or another topic's number, with the origin piece; a handler
// may answer drops as the board would.
class PieceLog final : public MessageBus::Subscriber {
 public:
  void OnEvent(const MessageBus::Event& event) override {
    const auto* origin = event.origin.As<stavo::Ref<IPiece>>();
    if (origin != nullptr) origins.push_back(*origin);
    if (event.topic == MessageBus::Topic::PIECE_DROP) {
      lines.push_back("drop");
      if (onDrop) onDrop(*origin);
    } else {
      lines.push_back(event.topic == MessageBus::Topic::PIECE_ROTATE ? "rotate" : std::to_string(static_cast<int>(event.topic)));
    }
  }

  std::vector<std::string> lines;
  std::vector<stavo::Ref<IPiece>> origins;
  std::function<void(const stavo::Ref<IPiece>&)> onDrop;

  static constexpr MessageBus::Topic Topics[] = {MessageBus::Topic::PIECE_DROP, MessageBus::Topic::PIECE_ROTATE};
};

class PieceScene : public testing::GameCoreScene {
 protected:
  using TouchPoint = stavo::testing::TouchPoint;
  using TouchScript = stavo::testing::TouchScript;

  PieceScene() {
    stavo::SceneObject& cameraObject = NewObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    camera = cameraObject.AddComponent<stavo::Camera>();
    input = NewObject("Input").AddComponent<InputSystem::InputManager>();
    input->SetCamera(camera);
    slot = NewObject("Slot");
    slot->GetTransform().SetPosition({0, -5, 0});
    for (MessageBus::Topic topic : PieceLog::Topics) bus_->Subscribe(topic, log);
  }

  ~PieceScene() override {
    for (MessageBus::Topic topic : PieceLog::Topics) bus_->Unsubscribe(topic, log);
  }

  // A piece of the given kinds from the template in the slot, with the blocks grown to full size.
  template <class PieceT = Piece>
  stavo::Ref<PieceT> MakePiece(const stavo::Prefab& prefab, const std::vector<BlockType>& kinds) {
    stavo::Ref<stavo::SceneObject> object = prefab.Instantiate(GetEngine().GetWorld(), {0, -5, 0}, {}, &slot->GetTransform());
    stavo::Ref<PieceT> piece = object->GetComponent<PieceT>();
    piece->Init(*bus_);
    for (const BlockType kind : kinds) piece->AddBlock(MakeBlock(kind));
    Host().RunFrames(15);
    return piece;
  }
  stavo::Ref<IBlock> MakeBlock(BlockType kind) {
    for (const auto& entry : blockData_.templates) {
      if (entry.type == kind) return entry.prefab.Instantiate(GetEngine().GetWorld(), {}, {})->GetComponent<IBlock>();
    }
    throw std::invalid_argument("no template of that kind");
  }

  // Touches the piece's centre and lifts the finger without moving it; the release is seen a frame later.
  void Tap(const IPiece& piece) {
    const stavo::Vector3 at = piece.transform().Position();
    TouchScript script;
    script.Down(0, TouchPoint::World(at.x, at.y)).Hold(1).Frame().Up(0).Hold(1);
    script.Play(Host());
  }
  // Lets every tween of a tap or a drop finish.
  void Settle() { Host().RunFrames(30); }

  PieceTemplates templates = PieceTemplates::Load();
  stavo::Ref<stavo::Camera> camera;
  stavo::Ref<InputSystem::InputManager> input;
  stavo::Ref<stavo::SceneObject> slot;
  PieceLog log;
};

}  // namespace Plovix::Game::PieceTesting
