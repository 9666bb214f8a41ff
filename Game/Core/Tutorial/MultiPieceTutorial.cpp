#include "Game/Core/Tutorial/MultiPieceTutorial.h"

#include <utility>

#include "Engine/Host/Engine.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Trays/MultiPieceTray.h"
#include "Game/Core/Tutorial/TutorialCells.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Core/Tutorial/TutorialHighlights.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;

constexpr float WaitingPieceAlpha = 0.5f;
constexpr stavo::Vector3 DragTargetOffset{0, 3, 0};

}  // namespace

MultiPieceTutorial::~MultiPieceTutorial() = default;

bool MultiPieceTutorial::isInitialTutorialFinished() { return TutorialFlags::isInitialTutorialFinished(); }

void MultiPieceTutorial::Init(std::shared_ptr<MessageBus> bus, Board& board) {
  if (isInitialTutorialFinished()) return;
  bus_ = std::move(bus);
  board_ = &board;
  settings_.maskComponent->Initialize();
  stavo::Ref<stavo::SceneObject> fingerObject =
      Finger::Template().Instantiate(GetSceneObject().GetWorld(), stavo::Vector3::Zero(), stavo::Vector3::Zero());
  finger_ = fingerObject->GetComponent<Finger>();
  if (settings_.gameMenu) {
    if (stavo::Transform* canvas = settings_.gameMenu->GetTransform().Parent()) {
      finger_->rootCanvas = stavo::Ref<stavo::SceneObject>(canvas->GetSceneObject());
    }
  }
  finger_->floatingText = settings_.floatingText;
  bus_->Subscribe(Topic::PIECE_PLACE, *this);
  bus_->Subscribe(Topic::PIECE_ROTATE, *this);
  subscribed_ = true;
  CreateTutorialPieces();
}

void MultiPieceTutorial::CreateTutorialPieces() {
  std::vector<BlockTypePool> pools;
  std::vector<PieceType> types;
  for (const tutorialPieces& piece : settings_.tutPieces) {
    pools.emplace_back(piece.blockTypes);
    types.push_back(piece.pieceTypes);
  }
  MultiPieceTray& tray = *settings_.multiPieceTray;
  const std::vector<stavo::Ref<IPiece>>& slots = tray.OverrideSpawnPieces(pools, types, true);
  for (const stavo::Ref<IPiece>& piece : slots) {
    if (!piece) continue;
    piece->SetRotationEnabled(false);
    piece->SetDragEnabled(false);
    piece->SetAlpha(WaitingPieceAlpha);
  }
  if (!slots.empty() && slots.front()) slots.front()->SetDragEnabled(true);
  PresentStep(step_);
}

stavo::Ref<IPiece> MultiPieceTutorial::PieceOfStep(std::int32_t index) const {
  const std::vector<stavo::Ref<IPiece>>& slots = settings_.multiPieceTray->piecesArray();
  if (slots.empty()) return {};
  const auto slot = std::min(static_cast<std::size_t>(index), slots.size() - 1);
  return slots[slot];
}

void MultiPieceTutorial::PresentStep(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(settings_.Steps.size())) return;
  const TutSteps& current = settings_.Steps[static_cast<std::size_t>(index)];
  const GridSystem::Grid& grid = board_->grid();
  TutorialCells::DisableAll(grid);
  const stavo::Ref<IPiece> piece = PieceOfStep(index);
  if (!piece) return;
  piece->SetAlpha(1);
  piece->SetRotationEnabled(current.isRotating);
  if (!current.isRotating) piece->SetDragEnabled(true);
  finger_->HideWhileDragging(*piece);
  finger_->PointAt(*piece, current.PositionPlace - DragTargetOffset);

  std::vector<stavo::Ref<GridSystem::GridBlock>> targets;
  if (!current.isRotating) targets = TutorialCells::At(grid, current.GridPosition);
  std::vector<HighlightArea> rects;
  for (const auto& cell : targets) rects.push_back({cell->GetTransform().Position(), TutorialHighlights::BoardCellSize});
  rects.push_back({piece->transform().Position(), TutorialHighlights::PieceSize});
  TutorialHighlights::SetHighlights(settings_.maskComponent, {}, rects);
  for (const auto& cell : targets) cell->isDisabled = false;
}

void MultiPieceTutorial::ProceedToNextStep() {
  ++step_;
  if (step_ >= static_cast<std::int32_t>(settings_.Steps.size())) {
    CompleteTutorial();
    return;
  }
  PresentStep(step_);
}

void MultiPieceTutorial::OnEvent(const MessageBus::Event& event) {
  if (event.topic != Topic::PIECE_PLACE && event.topic != Topic::PIECE_ROTATE) return;
  if (!subscribed_ || isInitialTutorialFinished()) return;
  ProceedToNextStep();
}

void MultiPieceTutorial::CompleteTutorial() {
  settings_.maskComponent->Clear();
  TutorialCells::EnableAll(board_->grid());
  bus_->Publish(MessageBus::Event(Topic::TUTORIAL_END, sys::Object(stavo::Ref<MultiPieceTutorial>(*this))));
  TutorialFlags::SetInitialTutorialFinished();
  Unsubscribe();
  if (finger_) {
    finger_->Hide();
    stavo::Engine::Current().Destroy(finger_->GetSceneObject());
  }
}

void MultiPieceTutorial::Unsubscribe() {
  if (!subscribed_) return;
  bus_->Unsubscribe(Topic::PIECE_PLACE, *this);
  bus_->Unsubscribe(Topic::PIECE_ROTATE, *this);
  subscribed_ = false;
}

void MultiPieceTutorial::OnDestroy() { Unsubscribe(); }

}  // namespace Plovix::Game
