#pragma once
// A headless first game for the tutorials: real preferences behind the persistence service with the
// GoogleMock doubles of the level tests, the camera and the touch input, the scene's bus and animation
// registry, a 5 × 5 board with its single-piece tray under the tutorial spawn controller, the head-up
// display under a canvas, and a mask that records what the tutorial asks of it and answers at once.
// Touches are scripted: a drag that lands a piece's blocks on given cells, and a tap.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TouchScript.h"
#include "Game/Core/Blocks/BlockAnimationManager.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/Generation/BlockGenerator.h"
#include "Game/Core/Generation/PieceGenerator.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/InputSystem/InputManager.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Board/Variants/MultiPieceTrayBoard.h"
#include "Game/Core/Trays/MultiPieceTray.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/Trays/SpawnPieceController.h"
#include "Game/Core/tests/GameCoreScene.h"
#include "Game/Core/tests/LevelTestSupport.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/UI/IUIMask.h"

namespace Plovix::Game::TutorialTesting {

// Every request as a line ("out", "in", "rects <count>", "clear", "init"); fades and cuts finish at once.
class RecordingMask final : public stavo::Component, public Shell::IUIMask {
 public:
  void Initialize() override { calls.emplace_back("init"); }
  void MaskRects(std::vector<Shell::MaskRect> rects, std::function<void()> onReady) override {
    calls.push_back("rects " + std::to_string(rects.size()));
    lastRects = std::move(rects);
    if (onReady) onReady();
  }
  void AnimateIn(std::function<void()> onComplete) override {
    calls.emplace_back("in");
    if (onComplete) onComplete();
  }
  void AnimateOut(std::function<void()> onComplete) override {
    calls.emplace_back("out");
    if (onComplete) onComplete();
  }
  void Clear() override { calls.emplace_back("clear"); }

  std::vector<std::string> calls;
  std::vector<Shell::MaskRect> lastRects;
};

// Counts the topics the tutorials publish or follow.
class TopicCounter final : public MessageBus::Subscriber {
 public:
  void OnEvent(const MessageBus::Event& event) override {
    ++counts[static_cast<std::size_t>(event.topic)];
    if (onEvent) onEvent(event);
  }
  int Count(MessageBus::Topic topic) const { return counts[static_cast<std::size_t>(topic)]; }

  std::array<int, MessageBus::TopicCount> counts{};
  std::function<void(const MessageBus::Event&)> onEvent;
};

class TutorialScene : public Testing::LevelServicesTest {
 protected:
  using TouchPoint = stavo::testing::TouchPoint;
  using TouchScript = stavo::testing::TouchScript;

  static constexpr MessageBus::Topic CountedTopics[] = {MessageBus::Topic::PIECE_SPAWN, MessageBus::Topic::PIECE_PLACE,
                                                        MessageBus::Topic::PIECE_ROTATE, MessageBus::Topic::TUTORIAL_END,
                                                        MessageBus::Topic::M_TUTORIAL_CLICK};

  enum class Trays { Single, ThreePiece };

  explicit TutorialScene(Trays trays = Trays::Single) : threePiece_(trays == Trays::ThreePiece) {
    stavo::SceneObject& cameraObject = NewObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    camera = cameraObject.AddComponent<stavo::Camera>();
    camera->SetOrthographicSize(9);
    input = NewObject("Input").AddComponent<InputSystem::InputManager>();
    input->SetCamera(camera);

    Shell::PlovixServiceProvider::Bind<MessageBus>(bus);
    Shell::PlovixServiceProvider::Bind<IBlockAnimationManager>(std::make_shared<BlockAnimationManager>());
    Shell::PlovixServiceProvider::StartServices();
    for (MessageBus::Topic topic : CountedTopics) bus->Subscribe(topic, topics);
    ON_CALL(*analytics_, TrackEvent(::testing::_, ::testing::_))
        .WillByDefault([this](std::string_view name, const std::optional<Testing::Analytics::AnalyticsStringMap>& data) {
          std::string line(name);
          for (const auto& [key, value] : Testing::EntriesOf(data)) line += " " + key + "=" + value.value_or("");
          events.push_back(std::move(line));
        });

    canvas = &NewObject("Canvas");
    gameMenu = &NewObject("InGameMenu");
    gameMenu->GetTransform().SetParent(&canvas->GetTransform());
    mask = NewObject("Mask").AddComponent<RecordingMask>();
    grid = NewObject("Grid").AddComponent<GridSystem::Grid>();
    gameGenerator->Init(blocks, bus);
    if (threePiece_) {
      std::vector<stavo::Ref<stavo::SceneObject>> slots;
      // Side by side under the board.
      for (int i = 0; i < 3; ++i) {
        slots.push_back(NewObject("Slot" + std::to_string(i)));
        slots.back()->GetTransform().SetPosition({static_cast<float>(i * 3 - 3), -6, 0});
      }
      multiTray = NewObject("Tray").AddComponent<MultiPieceTray>(PieceTraySettings{}, slots);
      tray = multiTray;
      board = NewObject("Board").AddComponent<MultiPieceTrayBoard>(grid, multiTray, Board::Settings{5, 0.1f, 1.0f});
    } else {
      tray = NewObject("Tray").AddComponent<PieceTray>();
      board = NewObject("Board").AddComponent<Board>(grid, tray, Board::Settings{5, 0.1f, 1.0f});
    }
    board->Init(bus, *blocks);
    tray->Init(gameGenerator, bus);
    tray->SetSpawnPieceController(std::make_unique<TutorialSpawnPieceController>());
  }

  ~TutorialScene() override {
    for (MessageBus::Topic topic : CountedTopics) bus->Unsubscribe(topic, topics);
    Shell::PlovixServiceProvider::UnBind<IBlockAnimationManager>();
    Shell::PlovixServiceProvider::UnBind<MessageBus>();
    Shell::PlovixServiceProvider::Destroy();
    Shell::ServiceProvider::Destroy();
  }

  stavo::Ref<GridSystem::GridBlock> Cell(std::int32_t x, std::int32_t y) const {
    return grid->GetGridBlockAtGridPosition(IntVector2{x, y});
  }
  stavo::Vector3 CellPosition(std::int32_t x, std::int32_t y) const { return Cell(x, y)->GetTransform().Position(); }

  // The tray's piece, once its presentation has ended.
  stavo::Ref<IPiece> PresentedPiece() {
    Host().RunFrames(40);
    return tray->CurrentPiece();
  }

  // Drags the tray's piece so that its centre is above the cells' centre and its lowest block on the
  // lowest of the cells, and lets go; then lets the board finish its moves.
  void DragOnto(const std::vector<IntVector2>& cells) { DragOnto(PresentedPiece(), cells); }
  void DragOnto(const stavo::Ref<IPiece>& piece, const std::vector<IntVector2>& cells) {
    ASSERT_TRUE(piece);
    float sumX = 0;
    float lowestY = CellPosition(cells.front().x, cells.front().y).y;
    for (const IntVector2& at : cells) {
      const stavo::Vector3 position = CellPosition(at.x, at.y);
      sumX += position.x;
      lowestY = std::min(lowestY, position.y);
    }
    const stavo::Vector3 from = piece->transform().Position();
    // A grabbed piece floats with its lowest block 4 units above the finger.
    const TouchPoint to = TouchPoint::World(sumX / static_cast<float>(cells.size()), lowestY - 4);
    TouchScript drag;
    drag.Down(0, TouchPoint::World(from.x, from.y)).Frame().Move(0, TouchPoint::World(from.x, from.y));
    // A detour upwards first: the lift only advances while the finger moves, and the target may be
    // close to the tray.
    const TouchPoint detour = TouchPoint::World(to.value.x, to.value.y + 3);
    drag.Frame().Glide(0, detour, 20).Frame().Glide(0, to, 20).Hold(5).Frame().Up(0).Hold(1);
    drag.Play(Host());
    Host().RunFrames(180);
  }

  void TapPiece() { TapPiece(PresentedPiece()); }
  void TapPiece(const stavo::Ref<IPiece>& piece) {
    ASSERT_TRUE(piece);
    const stavo::Vector3 at = piece->transform().Position();
    TouchScript tap;
    tap.Down(0, TouchPoint::World(at.x, at.y)).Frame().Up(0).Hold(1);
    tap.Play(Host());
    Host().RunFrames(30);
  }

  // The board as text rows, "." for an empty cell and the kind's digit for a block.
  std::vector<std::string> Picture() const {
    return testing::GameCoreScene::PictureOf(*grid);
  }

  // The cells a drop may use, enabled and empty, as "x,y".
  std::vector<std::string> OpenCells() const {
    std::vector<std::string> enabled;
    for (const auto& row : grid->GetGridBlocks()) {
      for (const auto& cell : row) {
        if (!cell->isDisabled && !cell->HasElement()) {
          enabled.push_back(std::to_string(cell->gridPosition().x) + "," + std::to_string(cell->gridPosition().y));
        }
      }
    }
    return enabled;
  }

  // First, as the members below depend on it.
  const bool threePiece_;
  stavo::Ref<stavo::Camera> camera;
  stavo::Ref<InputSystem::InputManager> input;
  std::shared_ptr<MessageBus> bus = std::make_shared<MessageBus>();
  TopicCounter topics;
  std::vector<std::string> events;
  BlockData blockData = BlockData::Load();
  std::shared_ptr<BlockGenerator> blocks = std::make_shared<BlockGenerator>(blockData, *bus);
  std::shared_ptr<PieceGenerator> gameGenerator =
      PieceGenerator::Load(threePiece_ ? "PieceGenerators/ThreePiece" : "PieceGenerators/Normal")->Clone();
  stavo::SceneObject* canvas = nullptr;
  stavo::SceneObject* gameMenu = nullptr;
  stavo::Ref<RecordingMask> mask;
  stavo::Ref<GridSystem::Grid> grid;
  stavo::Ref<PieceTray> tray;
  // The same tray in the three-piece scene.
  stavo::Ref<MultiPieceTray> multiTray;
  stavo::Ref<Board> board;
};

}  // namespace Plovix::Game::TutorialTesting
